#pragma once

#include "app/board/Selection.h"
#include "app/simulation/Simulation.h"

namespace voltara {

/// Switches the tool, the view, the mode and the flow display, and says so in a toast.
/// Switching to what is already current does nothing.
class Modes {
public:
    Modes(Workspace& workspace, BoardView& view, Selection& selection, Simulation& simulation)
        : workspace_(workspace), view_(view), selection_(selection), simulation_(simulation)
    {
    }

    void selectTool(Tool tool);
    /// Also leaves run mode, which has a view of its own.
    void selectConstructView(View view);
    void selectMode(Mode mode);
    void setCurrentFlowDisplay(FlowDisplay display);

    void announceMode() const;

    Signal<> changed;

private:
    void apply();

    Workspace& workspace_;
    BoardView& view_;
    Selection& selection_;
    Simulation& simulation_;
};

} // namespace voltara
