#pragma once

#include "app/board/model/Board.h"

#include <optional>
#include <vector>

// A second opinion that shares nothing with the solver: Kirchhoff's laws as one system of equations.

namespace voltara::nodal {

using Real = long double;

/// One way through an item. From hole `from` to hole `to` the potential falls by `emf + current * resistance`.
struct Edge {
    const Component* component; ///< Null for a wire.
    int from;
    int to;
    Real resistance;
    Real emf;
    const double* current; ///< Where the solver puts its answers.
    const double* voltageChange;
};

/// Everything on the board that conducts, buzzers included.
std::vector<Edge> edgesOf(const Board& board, bool cold);

/// Groups of holes, with each hole's potential relative to its group.
class Potentials {
public:
    Potentials();

    /// False if the holes are joined already, at another voltage.
    bool join(int from, int to, Real volts = 0);
    int groupOf(int hole) const { return parents_[hole] == hole ? hole : groupOf(parents_[hole]); }
    bool areJoined(int a, int b) const { return groupOf(a) == groupOf(b); }
    Real at(int hole) const { return parents_[hole] == hole ? 0 : offsets_[hole] + at(parents_[hole]); }
    Real between(int a, int b) const { return at(a) - at(b); }

private:
    std::array<int, holeCount + 1> parents_;
    std::array<Real, holeCount + 1> offsets_{};
};

/// Nothing if ideal batteries are shorted.
std::optional<Potentials> potentialsOf(const std::vector<Edge>& edges);

Real resistanceBetween(std::vector<Edge> edges, int a, int b);

struct Solution {
    std::vector<Edge> edges; ///< Without the buzzers that block.
    Potentials potentials;
};

/// Tries every choice of buzzers to block, and keeps those that hold. There are several if reversed ones are in series.
std::vector<Solution> solutionsOf(const std::vector<Edge>& edges);

} // namespace voltara::nodal
