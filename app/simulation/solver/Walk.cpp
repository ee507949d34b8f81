/*
 * Explores a board depth first from the positive hole and records what it meets as segments, each
 * a chain of links between two nodes. `visit` tries the slots of a node, `findSegment` follows one
 * chain, and `arrive` ends it and visits the node if it is new. They share the table of nodes,
 * whose checked bits stop a segment from being walked twice. A false result from any of them means
 * that a limit was passed, and gives up the whole walk.
 */
#include "app/simulation/solver/Walk.h"

#include <algorithm>
#include <cstdint>

namespace voltara {
namespace {

int getNextBranchIndex(int index)
{
    return (index + 1) % maximumNumberOfNodeBranches;
}

bool isPowerSupplyPoint(const AnchorPoint& point)
{
    const Component* component = point.associatedItem->asComponent();
    return component && component->isPowerSupply();
}

/// In a hole that holds exactly two.
const AnchorPoint& findNextPointInHole(const AnchorPoint& point)
{
    // The search result is dereferenced unchecked. `findSegment` gets here only after ruling out
    // one point and more than two.
    return **std::ranges::find_if(point.hole->branches, [&](const auto* other) { return other && other != &point; });
}

// Good for one walk: the circuit is moved out at the end, and the steps and checked bits are not
// reset.
class Walk {
public:
    Walk(const BoardHole& positive, const BoardHole& negative, const LeftOut& leftOut, Temperature temperature)
        : positive_(positive), negative_(negative), leftOut_(leftOut), temperature_(temperature)
    {
        // The start is numbered at once, so that coming back to it does not count as finding a new
        // node.
        nodes_[positive.number].number = positiveTerminal;
        circuit_.segments.reserve(maxSegmentsPerCircuit / 8);
        circuit_.links.reserve(maxSegmentsPerCircuit / 4);
        circuit_.segments.push_back({.start = negativeTerminal, .end = positiveTerminal});
    }

    std::optional<Circuit> from(const Component& source)
    {
        circuit_.firstComponent = &source;
        circuit_.segments.front().resistance = getComponentResistanceStartingAtPoint(source.point2(), temperature_);
        // With its own points checked, the source is never walked through as if it were part of
        // its load.
        std::ranges::for_each(source.points(), [this](const AnchorPoint& point) { flagAsChecked(point); });
        return from(source.point1().branchIndex);
    }

    std::optional<Circuit> from(int branchIndex)
    {
        if (!visit(positive_, branchIndex))
            return std::nullopt;
        return std::move(circuit_);
    }

private:
    // The sixteen bits of `checked` limit a hole to sixteen slots.
    struct CircuitNode {
        std::int16_t number = deadEnd; ///< Until the walk has stood there.
        std::uint16_t checked = 0;     ///< A bit for each slot.
    };

    void flagAsChecked(const AnchorPoint& point) { nodes_[point.hole->number].checked |= 1 << point.branchIndex; }

    /// Setting out along a segment is a step, and so is turning back from a node. The step that ends the walk is free.
    bool takeStep() { return ++steps_ <= maxSegmentsPerCircuit; }

    bool visit(const BoardHole& hole, int entrySlot)
    {
        // Goes once round the hole and stops at the entry slot without trying it. The bits are
        // read anew for each slot, because a deeper walk may have come back into this hole by
        // another one.
        for (int index = getNextBranchIndex(entrySlot); index != entrySlot; index = getNextBranchIndex(index)) {
            const AnchorPoint* point = hole.branches[index];
            const bool isUnchecked = point && !(nodes_[hole.number].checked >> index & 1);
            if (isUnchecked && !(takeStep() && findSegment(*point)))
                return false;
        }
        return true;
    }

    // A dead end is a success too: the segment stays recorded, with `deadEnd` as its end.
    bool findSegment(const AnchorPoint& first)
    {
        flagAsChecked(first);
        // The reference stays valid through the loop because further segments are added only from
        // within `arrive`, after which the loop is left.
        Segment& segment = circuit_.segments.emplace_back(
            Segment{nodes_[first.hole->number].number, deadEnd, int(circuit_.links.size())});
        for (const AnchorPoint* entry = &first; segment.linkCount <= maxLinksPerSegment;) {
            const AnchorPoint* exit = findLink(*entry, segment);
            if (!exit)
                return true;
            const int points = findNumberOfPointsInHole(*exit->hole);
            // The terminals are tested before the dead end below. A source that is not on the
            // board takes up no slot, so its negative hole may hold a single point and must still
            // close the circuit.
            if (points > 2 || exit->hole == &positive_ || exit->hole == &negative_)
                return arrive(*exit);
            if (points == 1)
                return true;
            entry = &findNextPointInHole(*exit);
            // A hole beside a supply becomes a node even with two points, so a supply always has a
            // segment to itself.
            if (isPowerSupplyPoint(*exit) || isPowerSupplyPoint(*entry))
                return arrive(*exit);
        }
        return false;
    }

    /// Adds the link that begins at a point to the segment, and gives its other end; null if it leads nowhere.
    const AnchorPoint* findLink(const AnchorPoint& entry, Segment& segment)
    {
        const AnchorPoint* exit = getAssociatedPoint(entry);
        // What does not conduct, hangs off the board or is left out adds no link.
        if (!exit || !exit->onBoard || std::ranges::count(leftOut_, entry.associatedItem) != 0)
            return nullptr;
        const double resistance = getComponentResistanceStartingAtPoint(entry, temperature_);
        circuit_.links.push_back({&entry, exit, resistance});
        segment.resistance += resistance;
        ++segment.linkCount;
        return exit;
    }

    /// Ends the latest segment at a node, and explores that node if it is new.
    bool arrive(const AnchorPoint& point)
    {
        // Without this, the visit to the node would go straight back along the same segment.
        flagAsChecked(point);
        CircuitNode& node = nodes_[point.hole->number];
        const bool isNew = node.number == deadEnd;
        if (point.hole == &negative_) {
            node.number = negativeTerminal;
            circuit_.closed = true;
        } else if (isNew) {
            node.number = std::int16_t(circuit_.nodeCount++);
        }
        // This must precede the visit, which adds segments and so changes which one is last.
        circuit_.segments.back().end = node.number;
        // Arriving costs a step on top of the one for setting out. The limit of 200 thus allows
        // 100 segments that arrive, or more if some are dead ends.
        return (!isNew || visit(*point.hole, point.branchIndex)) && takeStep();
    }

    const BoardHole& positive_;
    const BoardHole& negative_;
    // The holes and this list are held by reference and must outlive the walk.
    const LeftOut& leftOut_;
    Temperature temperature_;
    std::array<CircuitNode, holeCount + 1> nodes_{};
    int steps_ = 0;
    Circuit circuit_;
};

} // namespace

// Both holes are dereferenced, so both points must be on the board.
std::optional<Circuit> findCircuit(const Component& source, const LeftOut& leftOut, Temperature temperature)
{
    return Walk(*source.point1().hole, *source.point2().hole, leftOut, temperature).from(source);
}

std::optional<Circuit> findCircuit(const BoardHole& positive, const BoardHole& negative, const LeftOut& leftOut)
{
    return Walk(positive, negative, leftOut, Temperature::Working).from(slot::firstMeasuring);
}

} // namespace voltara
