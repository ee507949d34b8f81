/*
 * Solves the whole board and answers from the result until the next solve. `solve` takes out the
 * supplies that stand in parallel, hands the others to a `Network`, and only on full success keeps
 * that network, fills in currents and voltage drops and lists the charging capacitors. `read` and
 * `updateCapacitor` work from this kept state, so `solve` has to come first. It begins with
 * `reset`, so a failure or an overload leaves an empty network and no charging capacitors behind.
 */
#include "app/simulation/solver/Solver.h"

#include "app/simulation/solver/ChargingAmongBuzzers.h"
#include "app/simulation/solver/Currents.h"
#include "app/simulation/solver/ParallelSupplies.h"
#include "app/simulation/solver/Superposition.h"

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

/// The margin lets 12 V across a 0.01 Ω fuse blow the fuse, and not the battery, however the division rounds.
constexpr double maximumBatteryCurrent = 1200 + 5e-9;

// Only a battery counts; a capacitor may drive any current.
bool isOverloaded(const Circuit& circuit)
{
    return circuit.firstComponent->isBattery() && circuit.sourceCurrent() > maximumBatteryCurrent;
}

/// Capacitors that charge each other follow no single exponential. Only a hand-written document has more than one.
bool chargesAnotherCapacitor(const Circuit& circuit)
{
    const auto isCapacitor = [](const Link& link) {
        const Component* component = link.entry->associatedItem->asComponent();
        return component && component->isCapacitor();
    };
    if (!circuit.firstComponent->isCapacitor() || std::ranges::none_of(circuit.links, isCapacitor))
        return false;
    Circuit charged = circuit; // While it is empty, it drives no current to tell by.
    // The copy is solved with 1 in place of the source's own voltage. The test below asks only
    // whether a current is zero, so its size does not matter.
    calculateCurrentsForCircuit(charged, 1);
    // A capacitor in a segment without current, such as the middle of a balanced bridge, is not
    // being charged and does not count.
    return std::ranges::any_of(charged.segments, [&](const Segment& segment) {
        return segment.current != 0 && std::ranges::any_of(charged.linksOf(segment), isCapacitor);
    });
}

bool areProbesOnBoard(const Multimeter& meter)
{
    return meter.point1().onBoard && meter.point2().onBoard;
}

MeterReading failedReading(SolverFailure failure)
{
    return {.value = NAN, .failure = failure};
}

} // namespace

// The board keeps ownership; these are plain pointers into its components.
std::vector<Component*> Solver::connectedPowerSupplies() const
{
    std::vector<Component*> supplies;
    for (const auto& component : board_.components())
        if (component->isPowerSupply() && !component->openCircuit)
            supplies.push_back(component.get());
    return supplies;
}

SolveResult Solver::solve()
{
    reset();
    const std::vector<Component*> supplies = connectedPowerSupplies();
    const ParallelSupplies parallel = checkForPowerSuppliesInParallel(supplies);
    // The parallel batteries are reported even along with a failure, so that the caller can still
    // disconnect them.
    SolveResult result{parallel.batteries, parallel.failure};
    if (result.failure)
        return result;

    // This list must be complete before the sources are picked, because the filter below reads it.
    // It also outlives the call: resistance readings and `updateCapacitor` use it.
    setAside_.assign(parallel.batteries.begin(), parallel.batteries.end());
    setAside_.insert(setAside_.end(), parallel.capacitors.begin(), parallel.capacitors.end());
    std::vector<const Component*> sources(supplies.begin(), supplies.end());
    std::erase_if(sources, [this](const Component* supply) { return std::ranges::count(setAside_, supply) != 0; });

    Network network(std::move(sources), setAside_, Temperature::Working);
    const Network::Outcome outcome = network.solve();
    // The outcome is judged first, since the tests on single circuits need a network that was
    // solved.
    if (outcome == Network::Outcome::NotFound) {
        result.failure = SolverFailure::CouldNotFindAllCircuits;
    } else if (outcome == Network::Outcome::NotSimplified ||
               std::ranges::any_of(network.allCircuits(), chargesAnotherCapacitor)) {
        result.failure = SolverFailure::CouldNotSimplifyAllCircuits;
    } else if (std::ranges::any_of(network.allCircuits(), isOverloaded)) {
        // `firstComponent` is const, so the same pointer is looked up among the supplies to get
        // one that the caller may change. The result is dereferenced unchecked, which relies on
        // every source having come from that list. No part is populated here, so all stay at the
        // zeros of `reset`.
        for (const Circuit& circuit : network.allCircuits())
            if (isOverloaded(circuit))
                result.batteriesToBlow.push_back(*std::ranges::find(supplies, circuit.firstComponent));
    } else {
        // The network is kept before anything is populated, because `populateParts` reads
        // `network_`.
        network_ = std::move(network);
        populateParts(parallel.capacitors);
    }
    return result;
}

// Currents are summed over all circuits before any voltage drop is worked out, since a drop is the
// complete current times the resistance.
void Solver::populateParts(std::span<Component* const> capacitorsInParallelWithBattery)
{
    const std::span<const Circuit> circuits = network_.allCircuits();
    calculateSuperpositionCurrents(circuits);
    for (const Component* source : network_.sources())
        if (source->isCapacitor())
            charging_.push_back({source, network_.chargingCircuitOf(*source)});
    // These capacitors were no source, so they have no charging circuit of their own. Only the
    // settling voltage is set, and `updateCapacitor` reads nothing else for them.
    for (const Component* capacitor : capacitorsInParallelWithBattery)
        charging_.push_back({capacitor, {.settlingVoltage = calculateVoltageAcross(*capacitor, circuits)}});
    populateAllCurrentsAndVoltages(circuits);
}

MeterReading Solver::read(const Multimeter& meter) const
{
    // The current already stands in the meter, so this setting cannot fail.
    if (meter.setting() == MeterSetting::Ammeter)
        return {meter.current};
    if (meter.setting() == MeterSetting::Voltmeter)
        return calculateVoltageChangeAcrossProbes(meter);

    MeterReading reading = calculateResistanceAcrossProbes(meter);
    if (reading.failure || meter.hasBlown)
        return reading;
    // An ohmmeter must not sit on a live circuit. With 100 Ω and 5 V between the probes, the value
    // stays 100 and the fuse is to blow. The exact comparison with 0 works because `withoutNoise`
    // has removed what rounding leaves.
    const MeterReading volts = calculateVoltageChangeAcrossProbes(meter);
    reading.fuseShouldBlow = volts.value != 0;
    return volts.failure ? volts : reading;
}

MeterReading Solver::calculateVoltageChangeAcrossProbes(const Multimeter& meter) const
{
    if (!areProbesOnBoard(meter) || meter.point1().hole == meter.point2().hole)
        return {0};
    // The walk only tells whether something joins the probes; the voltage comes from the
    // potentials of the last solve. Between two separate circuits no voltage is defined, so the
    // meter shows 0.
    const std::optional<Circuit> path = findCircuit(meter, network_.leftOut());
    if (!path)
        return failedReading(SolverFailure::CouldNotFindCircuit);
    return {path->closed ? calculateVoltageAcross(meter, network_.allCircuits()) : 0};
}

MeterReading Solver::calculateResistanceAcrossProbes(const Multimeter& meter) const
{
    // This test comes before the one for equal holes, so that probes off the board read infinite
    // and never 0.
    if (!areProbesOnBoard(meter))
        return {INFINITY};
    if (meter.point1().hole == meter.point2().hole)
        return {0};
    // The meter is the only source given to this network, and the parts count as cold. The kept
    // network is not touched.
    Network network({&meter}, setAside_, Temperature::Cold);
    const Network::Outcome outcome = network.solve();
    if (outcome == Network::Outcome::Solved)
        return {network.allCircuits().front().loadResistance};
    return failedReading(outcome == Network::Outcome::NotFound ? SolverFailure::CouldNotFindCircuit
                                                               : SolverFailure::CouldNotSimplifyCircuit);
}

CapacitorUpdate Solver::updateCapacitor(Component& capacitor, double milliseconds)
{
    const auto found = std::ranges::find(charging_, &capacitor, &Charging::capacitor);
    // After a failed solve the list is empty, so every capacitor is at rest.
    if (found == charging_.end() || capacitor.openCircuit)
        return CapacitorUpdate::AtRest;
    // This must come before the other two ways, which need a full charging circuit.
    if (std::ranges::count(setAside_, &capacitor) != 0)
        return followBattery(capacitor, found->circuit.settlingVoltage);
    if (board_.countOf(Family::Buzzer) > 0)
        return chargeAmongBuzzers(capacitor, found->circuit, network_, setAside_, milliseconds);
    return chargeCapacitor(capacitor, found->circuit, milliseconds);
}

void Solver::reset()
{
    setAside_.clear();
    network_ = {};
    charging_.clear();
    // The next solve depends on these zeros, because currents are added to what the parts already
    // hold.
    resetAllCurrentsAndVoltages(board_);
}

} // namespace voltara
