#pragma once

#include "app/board/Sounds.h"
#include "tests/app/support/User.h"

#include <gmock/gmock.h>

namespace voltara {

using Keys = std::vector<std::string_view>;

/// The text of one loop: batteries end to end along row 3, and loads end to end along row 12, both from column 3.
/// The current goes down the first wire, and through the loads from left to right.
std::string series(const Keys& batteries, const Keys& loads, std::string_view moreParts = {});

/// A meter's record, with its red probe on the first load's first terminal and its black one further right.
std::string meterAcross(int pixels, std::string_view setting);

/// Somebody who has just switched a circuit to run mode, and has heard nothing yet.
class Operator : public User {
public:
    explicit Operator(std::string_view circuit);

    /// Counted from 0, in the order of the text, without the meters.
    Component& component(int index) const { return *board().components()[index]; }
    ComponentView& picture(int index) const { return view().viewOf(component(index)); }
    MultimeterView& meter() const { return view().viewOf(*board().multimeters().front()); }

    /// Clicks a control, and gives the circuit a few frames.
    void work(const Sprite& control);
    void work(int index, std::string_view control = "btn") { work(picture(index).part(control)); }
    /// Connects every battery and capacitor, all before the next frame; their clicks are not heard.
    void switchOn();

    bool isLit(int index) const { return picture(index).part("graphic").part("element").isShowing(); }
    /// The digits and the unit on the first meter.
    QString display() const;
    std::vector<std::string> heard() { return audio.takePlayed(); }
    /// Whether the application sleeps once the toast has gone.
    bool comesToRest();
};

} // namespace voltara
