/*
 * Turns clicks and presses on the board's components into changes of state while a circuit runs.
 * Clicks are looked up in a table of moves and done at once. A press on a push button or a dial
 * can instead start a hold, which follows the mouse and keeps in `released_` what has to happen at
 * its end. Contacts moved here go through the switchboard, which asks for a new solution; a turned
 * dial asks for one itself.
 */
#include "app/simulation/OperateControls.h"

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

/// What a click on a control does to a component in a given state.
struct Move {
    std::string_view control;
    State from;
    State to;
};
constexpr Move moves[]{
    {"btn", State::Disconnected, State::Connected},
    {"btn", State::Connected, State::Disconnected},
    {"btn", State::Open, State::Closed},
    {"btn", State::Closed, State::Open},
    {"btn", State::Position1, State::Position2},
    {"btn", State::Position2, State::Position1},
    {"switchButton", State::Open, State::Closed},
    {"switchButton", State::Closed, State::Open},
    {"switchBtnUp", State::Position3, State::Position2},
    {"switchBtnUp", State::Position2, State::Position1},
    {"switchBtnDown", State::Position1, State::Position2},
    {"switchBtnDown", State::Position2, State::Position3},
};

/// Degrees clockwise from the right.
double getVariableResistorMouseAngle(const ComponentView& view, QPointF mouse)
{
    const QPoint offset = (mouse - view.part("dial").toStage({})).toPoint();
    return qRadiansToDegrees(std::atan2(offset.y(), offset.x()));
}

/// In the gap between its two ends, a dial stays at the nearer one.
double convertRotationTo0To270(double degrees)
{
    // Rounding down brings negative angles into range too: -30 becomes 330. With a full angle of
    // 270 the middle of the gap is 315, so 330 gives 0 and 300 gives 270.
    const double turned = degrees - 360 * std::floor(degrees / 360);
    return turned >= (Component::fullDialAngle + 360) / 2 ? 0 : std::min(turned, Component::fullDialAngle);
}

} // namespace

OperateControls::OperateControls(const Switchboard& switchboard) : switchboard_(switchboard)
{
    if (std::ranges::any_of(switchboard.board().components(), &Component::isPushButton))
        holdSwitchesControl_ = &switchboard.view.add<HoldSwitchesControl>(switchboard);

    Sprite& components = switchboard.view.componentHolder;
    press_ =
        components.on(MouseEvent::DOWN, [this](Event& event) { controlPressed(*viewUnder<ComponentView>(event)); });
    click_ = components.on(MouseEvent::CLICK, [this](Event& event) {
        controlClicked(viewUnder<ComponentView>(event)->component(), event.target()->name());
    });
}

OperateControls::~OperateControls()
{
    if (holdSwitchesControl_)
        holdSwitchesControl_->removeFromParent();
}

void OperateControls::letGo()
{
    release();
    if (holdSwitchesControl_)
        holdSwitchesControl_->unstickButtons();
}

void OperateControls::controlClicked(Component& component, std::string_view control)
{
    // The return must follow the first match: once Open has become Closed, a later row would match
    // the new state and move it straight back. A state without a row leaves the click without
    // effect.
    for (const Move& move : moves)
        if (move.control == control && move.from == component.state())
            return switchboard_.setState(component, move.to);
}

/// A push button or a variable resistor has but one control.
void OperateControls::controlPressed(ComponentView& view)
{
    if (view.component().isPushButton())
        pushButtonPressed(view.component());
    else if (view.component().isVariableResistor())
        variableResistorDialPressed(view);
}

void OperateControls::pushButtonPressed(Component& button)
{
    // The control exists here, since the constructor makes it whenever the board has a push
    // button.
    if (holdSwitchesControl_->isButtonStuck(button)) {
        holdSwitchesControl_->unstickButton(button);
    } else {
        switchboard_.setState(button, State::Down);
        // A button that sticks starts no hold, so letting go of the mouse leaves it down.
        if (holdSwitchesControl_->stickyButtons())
            return holdSwitchesControl_->stickButton(button);
    }
    hold([](QPointF) {}, [this, &button] { switchboard_.setState(button, State::Up); });
}

void OperateControls::variableResistorDialPressed(ComponentView& view)
{
    // Keeping the difference at the press stops the dial from jumping to the mouse. With the dial
    // at 100 and the mouse at 30 it is 70, so a mouse at 50 turns the dial to 120.
    const double offset =
        view.component().dialAngle() - getVariableResistorMouseAngle(view, switchboard_.stage().mousePosition());
    view.bringToFront();
    view.part("scaleGraphic").setVisible(true);
    hold(
        [this, &view, offset](QPointF mouse) {
            view.component().setDialAngle(convertRotationTo0To270(offset + getVariableResistorMouseAngle(view, mouse)));
            view.refresh();
            switchboard_.resistanceChanged();
        },
        [&view] { view.part("scaleGraphic").setVisible(false); });
}

void OperateControls::hold(std::function<void(QPointF)> moved, std::function<void()> released)
{
    released_ = std::move(released);
    gesture_.followMouse(switchboard_.stage(), std::move(moved), [this] { release(); });
}

void OperateControls::release()
{
    gesture_.abandon();
    // Emptied before the call, so a second release, or one with nothing held, does nothing more.
    if (const auto released = std::exchange(released_, nullptr))
        released();
}

} // namespace voltara
