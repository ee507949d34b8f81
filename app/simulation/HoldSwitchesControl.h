#pragma once

#include "app/simulation/Switchboard.h"

#include <map>

namespace voltara {

/// The switch in the corner that lets push buttons stay down, each under a hand.
class HoldSwitchesControl : public Picture {
public:
    explicit HoldSwitchesControl(const Switchboard& switchboard);

    bool stickyButtons() const { return currentLabel() == "on"; }
    bool isButtonStuck(Component& button) const { return stuckButtons_.contains(&button); }

    /// These two only put the hand there and take it away.
    void stickButton(Component& button);
    void unstickButton(Component& button);
    /// Lets every stuck button up.
    void unstickButtons();

private:
    void holdSwitchesControlClicked();

    const Switchboard& switchboard_;
    std::map<Component*, Picture*> stuckButtons_;
};

} // namespace voltara
