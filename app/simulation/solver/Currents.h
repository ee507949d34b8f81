#pragma once

#include "app/simulation/solver/Circuit.h"

namespace voltara {

/// Drives a reduced circuit with a voltage of either sign, and undoes the reduction step by step until every segment
/// has its current and every hole its potential. Without any resistance only the source's current is set: infinite.
void calculateCurrentsForCircuit(Circuit& circuit, double voltage);

} // namespace voltara
