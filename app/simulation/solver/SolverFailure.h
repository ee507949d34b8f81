#pragma once

namespace voltara {

/// The ways in which a board can be too complicated; each has the name of its alert key.
enum class SolverFailure {
    CouldNotFindAllCircuits,
    CouldNotSimplifyAllCircuits,
    CouldNotFindCircuit,
    CouldNotSimplifyCircuit,
};

} // namespace voltara
