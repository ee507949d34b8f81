/*
 * Finds the source's current from the total resistance, then passes it back through the recorded
 * reduction steps, last step first, so that each step finds the current of its merged segment
 * already known. `BackPropagation` has one overload for each kind of step and writes straight into
 * the circuit's segments. The potentials come last, since a link's voltage drop needs the final
 * current of its segment.
 */
#include "app/simulation/solver/Currents.h"

#include <ranges>

namespace voltara {
namespace {

/// Undoes one step: shares out the current of what it made among what it was made from.
struct BackPropagation {
    Circuit& circuit;

    double& current(int slot) const { return circuit.segments[slot].current; }
    void set(Directed segment, double amperes) const { current(segment.slot) = segment.sign * amperes; }

    void operator()(const SeriesStep& step) const { set(step.absorbed, current(step.kept)); }

    void operator()(const ParallelStep& step) const
    {
        set(step.absorbed, current(step.kept) * step.absorbedShare);
        // Scaled last, because the absorbed share is taken of the unscaled current: 3 A over 100
        // ohms kept and 200 absorbed sends 1 A through the absorbed and leaves 2 A here.
        current(step.kept) *= step.keptShare;
    }

    void operator()(const ShortStep& step) const
    {
        // A short has no voltage drop to tell its current, so that is the sum of what flows out of
        // the node it led to.
        double leaving = 0;
        for (const Directed branch : std::span(circuit.branchesOfShorts).subspan(step.firstBranch, step.branchCount))
            leaving += branch.sign * current(branch.slot);
        set(step.wire, leaving);
    }

    void operator()(const BridgeStep& step) const
    {
        const double whole = current(step.middle);
        const Bridge shares = getSharesOfBridge(step.resistances);
        set(step.in1, whole * shares.in1);
        set(step.in2, whole * shares.in2);
        set(step.out1, whole * shares.out1);
        set(step.out2, whole * shares.out2);
        current(step.middle) = whole * shares.middle;
    }
};

void applyCurrentToAllVirtualCircuits(Circuit& circuit)
{
    const BackPropagation undo{circuit};
    undo.set(circuit.load, circuit.sourceCurrent());
    for (const ReductionStep& step : circuit.steps | std::views::reverse)
        std::visit(undo, step);
}

/// In the order of the walk, every link starts at a hole that an earlier one has reached.
void calculatePotentials(Circuit& circuit, double voltage)
{
    // A 9 V source with 1 ohm inside and 8 ohms outside drives 1 A and has 8 V at its terminals.
    const double terminalVoltage = voltage - circuit.sourceCurrent() * circuit.segments.front().resistance;
    circuit.potentials[circuit.firstComponent->point1().hole->number] = terminalVoltage;
    for (const Segment& segment : circuit.segments)
        for (const Link& link : circuit.linksOf(segment))
            circuit.potentials[link.exit->hole->number] =
                circuit.potentials[link.entry->hole->number] - segment.current * link.resistance;
}

} // namespace

void calculateCurrentsForCircuit(Circuit& circuit, double voltage)
{
    circuit.potentials.assign(holeCount + 1, 0);
    if (circuit.totalResistance() == 0) {
        // Returning here leaves the potentials at 0; going on would multiply infinity by 0 and
        // give NaN.
        circuit.segments.front().current = std::numeric_limits<double>::infinity();
        return;
    }
    circuit.segments.front().current = voltage / circuit.totalResistance();
    if (circuit.closed)
        applyCurrentToAllVirtualCircuits(circuit);
    calculatePotentials(circuit, voltage);
}

} // namespace voltara
