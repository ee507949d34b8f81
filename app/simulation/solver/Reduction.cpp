/*
 * Boils a closed circuit down to one segment between the source's terminals and records each merge
 * as a step, so that the steps can be undone in reverse. `level_` holds the segments still
 * present, while `degrees_` counts their ends at each node and must follow every change, as dead
 * ends, series joints and bridges are recognised by it. Shorts are merged once, after a first
 * sweep of dead ends; then dead ends, parallels and series are cleared in rounds, and a bridge is
 * tried only when parallels and series yield nothing. A merged segment lives on in the slot of one
 * of its parts.
 */
#include "app/simulation/solver/Reduction.h"

#include <algorithm>

namespace voltara {
namespace {

/// A segment, or what several have been merged into.
struct VirtualSegment {
    int slot;
    Node start;
    Node end;
    double resistance;

    bool touches(Node node) const { return start == node || end == node; }
    bool joins(Node a, Node b) const { return (start == a && end == b) || (start == b && end == a); }
    Node otherEnd(Node node) const { return start == node ? end : start; }
    Directed leaving(Node node) const { return {slot, start == node ? 1 : -1}; }
};

bool isTerminal(Node node)
{
    return node == positiveTerminal || node == negativeTerminal;
}

/// The source is not among its segments, and no rewrite does away with a terminal, so the source always survives.
/// Every rewrite takes a segment away, so the walk's limit bounds them too.
class Reduction {
public:
    explicit Reduction(Circuit& circuit) : circuit_(circuit), degrees_(circuit.nodeCount)
    {
        level_.reserve(circuit.segments.size());
        circuit.steps.reserve(circuit.segments.size());
        // Slot 0 is the source itself. Segments to a `deadEnd` are skipped because -1 cannot index
        // `degrees_`.
        for (int slot = 1; slot < std::ssize(circuit.segments); ++slot) {
            const Segment& segment = circuit.segments[slot];
            if (segment.end != deadEnd)
                attach(level_.emplace_back(VirtualSegment{slot, segment.start, segment.end, segment.resistance}));
        }
    }

    bool run()
    {
        simplifyAllDeadends();
        simplifyAllShorts();
        // Merging shorts or series can turn segments into loops, so the dead ends are swept again
        // in each round.
        do
            simplifyAllDeadends();
        while (!isFullySimplified() && simplifyTopologies());
        if (!isFullySimplified())
            return false;
        // With loops and dead ends swept, a lone segment can only run from terminal to terminal.
        circuit_.load = level_.front().leaving(positiveTerminal);
        circuit_.loadResistance = level_.front().resistance;
        return true;
    }

private:
    using Iterator = std::vector<VirtualSegment>::iterator;

    bool isFullySimplified() const { return level_.size() == 1; }
    // The source is not counted in the degrees, so a terminal with a single segment is no dead
    // end, and one with two is no series joint.
    bool isInnerNodeOf(Node node, int degree) const { return degrees_[node] == degree && !isTerminal(node); }

    void attach(const VirtualSegment& segment, int count = 1)
    {
        degrees_[segment.start] += count;
        degrees_[segment.end] += count;
    }

    void replace(VirtualSegment& segment, Node start, Node end, double resistance)
    {
        attach(segment, -1);
        segment = {segment.slot, start, end, resistance};
        attach(segment);
    }

    /// The last segment takes its place.
    void remove(Iterator segment)
    {
        attach(*segment, -1);
        *segment = level_.back();
        level_.pop_back();
    }

    /// Loops go with them: neither carries any current.
    void simplifyAllDeadends()
    {
        // Dropping the tip of a chain can leave the segment behind it as the new tip, so sweeps
        // repeat until one removes nothing.
        for (std::size_t before = 0; before != level_.size();) {
            before = level_.size();
            for (std::size_t index = before; index-- > 0;) {
                const VirtualSegment& segment = level_[index];
                if (segment.start == segment.end || isInnerNodeOf(segment.start, 1) || isInnerNodeOf(segment.end, 1))
                    remove(level_.begin() + index);
            }
        }
    }

    /// A short straight across the source is not merged away: it is the load.
    void simplifyAllShorts()
    {
        for (std::size_t index = level_.size(); index-- > 0;) {
            // Twins removed along with an earlier wire can leave the list shorter than the index.
            if (index >= level_.size())
                continue;
            const VirtualSegment wire = level_[index];
            if (wire.resistance == 0 && wire.start != wire.end && !wire.joins(positiveTerminal, negativeTerminal)) {
                remove(level_.begin() + index);
                simplifyShort(wire);
            }
        }
    }

    void simplifyShort(const VirtualSegment& wire)
    {
        // Twins must be merged before the nodes are, or they would become loops and lose their
        // part of the current.
        shareAmongTwins(wire);
        const Node gone = isTerminal(wire.end) ? wire.start : wire.end;
        const Node kept = wire.otherEnd(gone);
        const int firstBranch = int(circuit_.branchesOfShorts.size());
        for (VirtualSegment& segment : level_) {
            if (!segment.touches(gone))
                continue;
            circuit_.branchesOfShorts.push_back(segment.leaving(gone));
            const auto moved = [&](Node node) { return node == gone ? kept : node; };
            replace(segment, moved(segment.start), moved(segment.end), segment.resistance);
        }
        const int branchCount = int(circuit_.branchesOfShorts.size()) - firstBranch;
        // Recorded after the twins' steps, so that undoing first gives the wire the whole current
        // and then divides it.
        circuit_.steps.emplace_back(ShortStep{wire.leaving(kept), firstBranch, branchCount});
    }

    /// Shorts between the same two nodes carry equal parts of the current.
    void shareAmongTwins(const VirtualSegment& wire)
    {
        // Counts the wire itself. With three shorts the steps absorb 1/2 and then 1/3; undone in
        // reverse, the last takes 1/3 and the remaining 2/3 are halved, which gives each 1/3.
        double count = 1;
        for (std::size_t index = level_.size(); index-- > 0;) {
            const VirtualSegment& twin = level_[index];
            if (twin.joins(wire.start, wire.end) && twin.resistance == 0) {
                ++count;
                circuit_.steps.emplace_back(
                    ParallelStep{wire.slot, twin.leaving(wire.start), 1 - 1 / count, 1 / count});
                remove(level_.begin() + index);
            }
        }
    }

    bool simplifyTopologies()
    {
        const std::size_t before = level_.size();
        simplifyAllParallels();
        simplifyAllSeries();
        return level_.size() < before || simplifyWheatstoneBridge();
    }

    void simplifyAllParallels()
    {
        // `other` runs from the back, so that the segment which `remove` moves into the gap has
        // already been compared with `kept`.
        for (std::size_t kept = 0; kept < level_.size(); ++kept)
            for (std::size_t other = level_.size() - 1; other > kept; --other)
                if (level_[other].joins(level_[kept].start, level_[kept].end))
                    simplifyParallel(level_[kept], level_.begin() + other);
    }

    void simplifyParallel(VirtualSegment& kept, Iterator other)
    {
        const double sum = kept.resistance + other->resistance;
        // Each branch carries the share that the other's resistance has in the sum; without any
        // resistance the current is halved, as 0 / 0 would give NaN.
        const auto shareBeside = [sum](double resistance) { return sum == 0 ? 0.5 : resistance / sum; };
        const ParallelStep step{kept.slot, other->leaving(kept.start), shareBeside(other->resistance),
                                shareBeside(kept.resistance)};
        circuit_.steps.emplace_back(step);
        // With 100 ohms kept and 300 absorbed, the share is 0.75, and 0.75 * 100 gives the 75 ohms
        // of the pair.
        kept.resistance *= step.keptShare;
        remove(other);
    }

    void simplifyAllSeries()
    {
        for (Node node = 0; node < circuit_.nodeCount; ++node)
            if (isInnerNodeOf(node, 2))
                simplifySeries(node);
    }

    void simplifySeries(Node joint)
    {
        const Iterator kept = nextAt(joint, level_.begin());
        // A degree of 2 may also come from one loop with both ends here; there is then no second
        // segment to join.
        if (kept->start == kept->end)
            return;
        const Iterator other = nextAt(joint, kept + 1);
        const Node far = other->otherEnd(joint);
        const bool isAtEnd = kept->end == joint;
        // The absorbed segment is directed as `kept` runs. If `kept` goes from A to the joint with
        // 100 ohms and the other from B to the joint with 50, the sign is -1 and `kept` becomes A
        // to B with 150.
        circuit_.steps.emplace_back(SeriesStep{kept->slot, other->leaving(isAtEnd ? joint : far)});
        replace(*kept, isAtEnd ? kept->start : far, isAtEnd ? far : kept->end, kept->resistance + other->resistance);
        remove(other);
    }

    Iterator nextAt(Node node, Iterator from)
    {
        return std::find_if(from, level_.end(), [node](const auto& segment) { return segment.touches(node); });
    }

    bool simplifyWheatstoneBridge()
    {
        for (VirtualSegment& middle : level_)
            if (isInnerNodeOf(middle.start, 3) && isInnerNodeOf(middle.end, 3) && simplifyBridgeAround(middle))
                return true;
        return false;
    }

    std::array<Iterator, 2> armsAt(Node node, const VirtualSegment& middle)
    {
        const auto nextArm = [&](Iterator from) {
            const Iterator found = nextAt(node, from);
            return found->slot == middle.slot ? nextAt(node, found + 1) : found;
        };
        // Both searches succeed: a bridge is tried only when nothing has merged since the loops
        // were swept, so degree 3 means the middle and two arms.
        const Iterator first = nextArm(level_.begin());
        return {first, nextArm(first + 1)};
    }

    bool simplifyBridgeAround(VirtualSegment& middle)
    {
        const Node side1 = middle.start;
        const Node side2 = middle.end;
        const auto [in1, out1] = armsAt(side1, middle);
        auto [in2, out2] = armsAt(side2, middle);
        const Node entry = in1->otherEnd(side1);
        const Node exit = out1->otherEnd(side1);
        if (!in2->touches(entry))
            std::swap(in2, out2);
        if (!in2->touches(entry) || !out2->touches(exit))
            return false;

        const Bridge ohms{middle.resistance, in1->resistance, in2->resistance, out1->resistance, out2->resistance};
        circuit_.steps.emplace_back(BridgeStep{middle.slot, in1->leaving(entry), in2->leaving(entry),
                                               out1->leaving(side1), out2->leaving(side2), ohms});
        replace(middle, entry, exit, getResistanceOfBridge(ohms));
        std::array arms{in1, in2, out1, out2};
        std::ranges::sort(arms, std::greater()); // From the back, so that no arm is moved before its turn.
        for (const Iterator arm : arms)
            remove(arm);
        // The removals may have moved the middle, so the caller must neither use its reference
        // again nor go on with its loop.
        return true;
    }

    Circuit& circuit_;
    std::vector<VirtualSegment> level_;
    std::vector<int> degrees_; ///< How many ends of segments meet at each node.
};

} // namespace

bool simplifyCircuit(Circuit& circuit)
{
    // An open circuit has nothing to reduce: it passes, and its load resistance stays infinite.
    return !circuit.closed || Reduction(circuit).run();
}

} // namespace voltara
