/*
 * Each switch stores its new value in the shared workspace before anything else, so whatever it
 * triggers already sees that value. A tool, view or mode change ends in apply(), which drops the
 * selection, redraws the board and fires changed; a new flow display only goes to the simulation,
 * without changed.
 */
#include "app/shell/Modes.h"

#include "Private/Classes/System/AppSystem.h"

namespace voltara {
namespace {

// By the value of each enum.
constexpr std::array toolFeedback{"MOVE_TOOL", "CONNECT_TOOL", "REMOVE_TOOL"};
constexpr std::array modeFeedback{"CONSTRUCT_MODE", "OPERATE_MODE"};
constexpr std::array flowFeedback{"NO_FLOW", "ELECTRON_FLOW", "CONVENTIONAL_FLOW"};

template <class Table, class Value>
void giveFeedback(const Table& table, Value value)
{
    AppSystem::giveFeedback(DynamicLocale::loadString(QString("IDS:FEEDBACK:") + table[std::size_t(value)]));
}

} // namespace

void Modes::selectTool(Tool tool)
{
    if (std::exchange(workspace_.tool, tool) == tool)
        return;
    apply();
    giveFeedback(toolFeedback, tool);
}

void Modes::selectConstructView(View view)
{
    // The view is stored before the mode changes, so that the redraw in selectMode already uses
    // it. In run mode, picking the view that was already set still returns to Mode::Edit.
    const bool differs = std::exchange(workspace_.constructView, view) != view;
    if (workspace_.mode == Mode::Run)
        selectMode(Mode::Edit);
    else if (differs)
        apply();
}

void Modes::selectMode(Mode mode)
{
    if (std::exchange(workspace_.mode, mode) == mode)
        return;
    announceMode();
    if (mode == Mode::Run) {
        // The simulation starts only after the move tool is in place and the selection has been
        // dropped.
        selectTool(Tool::Move);
        simulation_.start();
    } else {
        simulation_.stop();
    }
    apply();
}

void Modes::setCurrentFlowDisplay(FlowDisplay display)
{
    if (std::exchange(workspace_.currentFlowDisplay, display) == display)
        return;
    giveFeedback(flowFeedback, display);
    simulation_.updateFlowArrows();
}

void Modes::announceMode() const
{
    giveFeedback(modeFeedback, workspace_.mode);
}

void Modes::apply()
{
    selection_.deselectCurrentlySelectedComponent();
    view_.refresh();
    changed();
}

} // namespace voltara
