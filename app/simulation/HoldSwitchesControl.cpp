/*
 * Shows the hold switch and keeps track of the push buttons held down by it. Whether it is on is
 * read from the label of its current frame, so the picture is the state. Turning it off releases
 * the buttons that are stuck.
 */
#include "app/simulation/HoldSwitchesControl.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"

namespace voltara {
namespace {

constexpr QPointF controlPosition{840, 720};
constexpr QPointF handPosition{40, -2};

} // namespace

HoldSwitchesControl::HoldSwitchesControl(const Switchboard& switchboard)
    : Picture("HoldSwitchesControl"), switchboard_(switchboard)
{
    setName("holdSwitchesControl");
    setPosition(controlPosition);
    setMouseChildren(false);
    for (const std::string_view label : {"labelDeselected", "labelSelected"})
        field(label).setText(DynamicLocale::loadString("IDS:EXTRA_UI:HOLD_SWITCHES"));
    listen(MouseEvent::CLICK, [this] { holdSwitchesControlClicked(); });
}

void HoldSwitchesControl::holdSwitchesControlClicked()
{
    gotoAndStop(stickyButtons() ? "off" : "on");
    // The frame has just changed, so this asks for the new state, not the one tested above.
    if (!stickyButtons())
        unstickButtons();
}

void HoldSwitchesControl::stickButton(Component& button)
{
    auto& hand = switchboard_.view.viewOf(button).addEffect("HandIcon", "handIcon", handPosition);
    // Cancels the button's own rotation, so that the hand stays upright.
    hand.setRotation(-button.rotation());
    stuckButtons_[&button] = &hand;
}

void HoldSwitchesControl::unstickButton(Component& button)
{
    // The button must be stuck: for any other, extract returns an empty node with nothing to
    // remove.
    stuckButtons_.extract(&button).mapped()->removeFromParent();
}

void HoldSwitchesControl::unstickButtons()
{
    while (!stuckButtons_.empty()) {
        // The first entry is looked up afresh each time, because unstickButton erases it. The
        // entry is gone before the state changes, so isButtonStuck is already false by then.
        Component& button = *stuckButtons_.begin()->first;
        unstickButton(button);
        switchboard_.setState(button, State::Up);
    }
}

} // namespace voltara
