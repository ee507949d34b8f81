#pragma once

#include "app/board/Gesture.h"
#include "app/simulation/HoldSwitchesControl.h"

namespace voltara {

/// What the mouse does to connectors, switches, breakers, push buttons and dials during one run.
/// Which of them take the mouse is the business of their views.
class OperateControls {
public:
    explicit OperateControls(const Switchboard& switchboard);
    ~OperateControls();

    /// Lets go of the button or the dial under the mouse, and of every stuck button.
    void letGo();

private:
    void controlClicked(Component& component, std::string_view control);
    void controlPressed(ComponentView& view);
    void pushButtonPressed(Component& button);
    void variableResistorDialPressed(ComponentView& view);
    void hold(std::function<void(QPointF mouse)> moved, std::function<void()> released);
    void release();

    const Switchboard& switchboard_;
    HoldSwitchesControl* holdSwitchesControl_ = nullptr; ///< Only on a board with push buttons.
    Gesture gesture_;
    std::function<void()> released_;
    Subscription press_;
    Subscription click_;
};

} // namespace voltara
