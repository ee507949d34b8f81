#pragma once

#include "app/simulation/solver/SolverFailure.h"
#include "app/simulation/solver/Walk.h"

namespace voltara {

/// The supplies whose terminals are each joined, without any resistance, to the like terminals of a battery.
struct ParallelSupplies {
    std::vector<Component*> batteries;
    /// Not those whose only such batteries are in the list above, and so about to blow.
    std::vector<Component*> capacitors;
    std::optional<SolverFailure> failure;
};

ParallelSupplies checkForPowerSuppliesInParallel(std::span<Component* const> connectedPowerSupplies);

} // namespace voltara
