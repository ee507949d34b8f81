#pragma once

#include "app/simulation/solver/Circuit.h"
#include "app/simulation/solver/Conduction.h"

#include <optional>

namespace voltara {

inline constexpr int maxSegmentsPerCircuit = 200;
inline constexpr int maxLinksPerSegment = 200;

/// Components that a walk takes to be open, whatever their state.
using LeftOut = std::vector<const Component*>;

/// Follows everything that conducts from a supply's or a meter's `point1`, depth first. Nothing is found if that
/// passes either limit. The two points must be in different holes.
std::optional<Circuit> findCircuit(const Component& source, const LeftOut& leftOut,
                                   Temperature temperature = Temperature::Working);

/// The same for a source without resistance between two holes, which is never put on the board.
std::optional<Circuit> findCircuit(const BoardHole& positive, const BoardHole& negative, const LeftOut& leftOut);

} // namespace voltara
