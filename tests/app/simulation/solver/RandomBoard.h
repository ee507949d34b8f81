#pragma once

#include "tests/app/simulation/solver/Bench.h"

namespace voltara {

/// Fills an empty bench with a lattice of wires and parts of every family, in any state, and up to three meters.
void buildRandomBoard(Bench& bench, unsigned seed);

} // namespace voltara
