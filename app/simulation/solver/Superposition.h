#pragma once

#include "app/board/model/Board.h"
#include "app/simulation/solver/Circuit.h"

// Each source's circuit is solved as if it were the only one. What is on the board is the sum of them all.

namespace voltara {

void resetAllCurrentsAndVoltages(Board& board);

/// Adds every circuit's currents to the parts that carry them.
void calculateSuperpositionCurrents(std::span<const Circuit> circuits);

/// Gives each part its voltage drop, once its current is complete, and turns rounding noise into exact zeros.
void populateAllCurrentsAndVoltages(std::span<const Circuit> circuits);

/// From a component's `point1` to its `point2`, which something other than the component itself must join.
double calculateVoltageAcross(const Component& component, std::span<const Circuit> circuits);

/// 0 for a voltage that only rounding can have left.
double withoutNoise(double volts);

} // namespace voltara
