#pragma once

#include "app/board/model/Component.h"
#include "app/simulation/solver/Bridge.h"

#include <limits>
#include <span>
#include <variant>
#include <vector>

namespace voltara {

/// One wire or one branch of a component, as the walk crossed it.
struct Link {
    const AnchorPoint* entry;
    const AnchorPoint* exit;
    double resistance;
};

/// The walk numbers the holes where it branches as it finds them, the source's terminals first.
using Node = int;
inline constexpr Node positiveTerminal = 0;
inline constexpr Node negativeTerminal = 1;
inline constexpr Node deadEnd = -1;

/// A chain of links from one node to the next.
struct Segment {
    Node start;
    Node end;
    int firstLink = 0;
    int linkCount = 0;
    double resistance = 0;
    double current = 0; ///< Positive from `start` to `end`.
};

/// A segment, by its index, and whether it runs along (1) or against (-1) the direction that a step has in mind.
struct Directed {
    int slot;
    int sign;
};

/// Two segments end to end became one, in the slot and the direction of `kept`.
struct SeriesStep {
    int kept;
    Directed absorbed;
};

/// Two segments side by side became one, in the slot and the direction of `kept`.
struct ParallelStep {
    int kept;
    Directed absorbed;
    double keptShare;
    double absorbedShare;
};

/// A segment without resistance vanished, and one of its nodes became part of the other.
struct ShortStep {
    Directed wire; ///< Directed towards the node that went.
    /// The range of `Circuit::branchesOfShorts` that met it there, directed away from that node.
    int firstBranch;
    int branchCount;
};

/// Five segments became one, in the slot of the middle.
struct BridgeStep {
    int middle;
    Directed in1, in2, out1, out2;
    Bridge resistances;
};

using ReductionStep = std::variant<SeriesStep, ParallelStep, ShortStep, BridgeStep>;

/// The board as one source sees it, in which every other supply is no more than its internal resistance.
struct Circuit {
    // From the walk

    const Component* firstComponent = nullptr; ///< Null for a measurement between two bare holes.
    bool closed = false;                       ///< The walk has come to the negative terminal.
    int nodeCount = 2;
    /// The first is the source's own, from its negative to its positive terminal. Each of the others starts at a node
    /// that one before it has reached.
    std::vector<Segment> segments;
    std::vector<Link> links;

    // From the reduction

    std::vector<ReductionStep> steps;
    std::vector<Directed> branchesOfShorts;
    Directed load{}; ///< What is left of a closed circuit, directed from the positive terminal.
    double loadResistance = std::numeric_limits<double>::infinity();

    // From the back-propagation

    std::vector<double> potentials; ///< By hole number, in volts above the negative terminal.

    double totalResistance() const { return segments.front().resistance + loadResistance; }
    double sourceCurrent() const { return segments.front().current; }
    std::span<const Link> linksOf(const Segment& segment) const
    {
        return std::span(links).subspan(segment.firstLink, segment.linkCount);
    }
};

} // namespace voltara
