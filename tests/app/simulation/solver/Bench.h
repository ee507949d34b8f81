#pragma once

#include "app/simulation/solver/Solver.h"

#include <string_view>

namespace voltara {

/// A board and its solver. Parts go into any holes, as the solver cares only for what shares one.
struct Bench {
    /// Takes a hole number for each point. A supply is connected.
    Component& add(std::string_view key, const std::vector<int>& holes);
    Wire& wire(int from, int to);
    Multimeter& meter(MeterSetting setting, int red, int black);
    bool hasRoomIn(int hole);

    /// Solves, and lets the time pass for a capacitor.
    CapacitorUpdate frame(Component& capacitor, double milliseconds);

    Board board;
    Solver solver{board};
};

void setCharge(Component& capacitor, double volts);

} // namespace voltara
