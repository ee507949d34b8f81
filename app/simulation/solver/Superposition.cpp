/*
 * Adds up the solved circuits of all sources on the parts they share, then derives the voltage
 * drops. The order is reset, sum the currents, populate: summing adds to what is there, and
 * populating needs complete currents. `branchAt` gives access to the stored values themselves, so
 * writing to its result changes the part.
 */
#include "app/simulation/solver/Superposition.h"

#include "app/simulation/solver/Conduction.h"

#include <cmath>

namespace voltara {
namespace {

// Far above what rounding leaves of 48 V and 1200 A, and far below the half a millionth from which a meter shows.
constexpr double noiseVoltage = 1e-10;
constexpr double noiseCurrent = 1e-9;

void populate(const AnchorPoint& point, double resistance)
{
    const Branch branch = branchAt(point);
    // Both the current and its drop must be tiny. 1e-10 A through 1 MΩ makes 1e-4 V and is kept;
    // through 0.01 Ω it makes 1e-12 V and becomes 0.
    if (std::abs(branch.current) < noiseCurrent && withoutNoise(branch.current * resistance) == 0)
        branch.current = 0;
    const Component* component = point.associatedItem->asComponent();
    if (!component || !component->isPowerSupply())
        branch.voltageChange = branch.current * resistance;
}

} // namespace

void resetAllCurrentsAndVoltages(Board& board)
{
    const auto reset = [](const auto& items) {
        for (const auto& item : items)
            item->current = item->voltageChange = 0;
    };
    reset(board.wires());
    reset(board.components());
    reset(board.multimeters());
    // Components hold a second and third pair of values, which the lambda does not reach.
    for (const auto& component : board.components())
        component->current1 = component->current2 = component->voltageChange1 = component->voltageChange2 = 0;
}

void calculateSuperpositionCurrents(std::span<const Circuit> circuits)
{
    for (const Circuit& circuit : circuits) {
        // Inside its source the current runs from `point2` to `point1`, hence the minus. If the
        // source gives 2 A and another circuit sends 0.5 A in by its forward end, the sum is -1.5
        // A.
        branchAt(circuit.firstComponent->point1()).current -= circuit.sourceCurrent();
        for (const Segment& segment : circuit.segments)
            if (segment.current != 0)
                for (const Link& link : circuit.linksOf(segment))
                    branchAt(*link.entry).current += isForwardEntry(*link.entry) ? segment.current : -segment.current;
    }
}

void populateAllCurrentsAndVoltages(std::span<const Circuit> circuits)
{
    for (const Circuit& circuit : circuits) {
        // The first segment stands for the source itself and has its inner resistance. A part
        // found in several circuits is simply written again with the same result.
        populate(circuit.firstComponent->point1(), circuit.segments.front().resistance);
        for (const Link& link : circuit.links)
            populate(*link.entry, link.resistance);
    }
}

double calculateVoltageAcross(const Component& component, std::span<const Circuit> circuits)
{
    double volts = 0;
    for (const Circuit& circuit : circuits)
        volts +=
            circuit.potentials[component.point1().hole->number] - circuit.potentials[component.point2().hole->number];
    // Opposite sources may leave some 1e-16 V, which would blow an ohmmeter's fuse if it were not
    // made 0.
    return withoutNoise(volts);
}

double withoutNoise(double volts)
{
    return std::abs(volts) < noiseVoltage ? 0 : volts;
}

} // namespace voltara
