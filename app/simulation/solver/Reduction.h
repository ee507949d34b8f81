#pragma once

#include "app/simulation/solver/Circuit.h"

namespace voltara {

/// Rewrites a circuit until one load is left across its source, and records the steps. False if that cannot be done
/// with dead ends, shorts, parallel pairs, series pairs and bridges.
bool simplifyCircuit(Circuit& circuit);

} // namespace voltara
