#include "app/simulation/solver/Network.h"

#include "app/simulation/solver/Currents.h"
#include "app/simulation/solver/Reduction.h"
#include "app/simulation/solver/Superposition.h"

#include <algorithm>

namespace voltara {
namespace {

/// A buzzer seldom has to change more than once.
constexpr std::size_t maxChangesPerBuzzer = 8;

/// Any voltage would do, as only its direction matters.
constexpr double ohmmeterVoltage = 1;

} // namespace

Network::Network(std::vector<const Component*> sources, LeftOut leftOut, Temperature temperature)
    : sources_(std::move(sources)), leftOut_(std::move(leftOut)), temperature_(temperature)
{
}

// All buzzers start out conducting, and one blocks only if it carries a current, that is, lies in a loop. So blocking
// never cuts the network in two, and there is always a definite voltage across a buzzer that blocks.
Network::Outcome Network::solve()
{
    std::vector<const Component*> buzzers;
    for (std::size_t changes = 0; changes <= maxChangesPerBuzzer * buzzers.size(); ++changes) {
        if (!findAllCircuits())
            return Outcome::NotFound;
        if (!simplifyAllCircuits())
            break;
        calculateCurrentsForAllCircuits();
        if (changes == 0)
            buzzers = findBuzzers();
        if (!switchFirstWrongBuzzer(buzzers))
            return Outcome::Solved;
    }
    return Outcome::NotSimplified;
}

ChargingCircuit Network::chargingCircuitOf(const Component& capacitor) const
{
    const Circuit& own = *std::ranges::find(allCircuits_, &capacitor, &Circuit::firstComponent);
    double current = -own.sourceCurrent();
    for (const Circuit& circuit : allCircuits_)
        for (const Segment& segment : circuit.segments)
            for (const Link& link : circuit.linksOf(segment))
                if (link.entry->associatedItem == &capacitor)
                    current += link.entry->index == 1 ? segment.current : -segment.current;
    return {capacitor.voltage + (own.closed ? current * own.totalResistance() : 0), own.totalResistance()};
}

bool Network::findAllCircuits()
{
    allCircuits_.clear();
    for (const Component* source : sources_) {
        std::optional<Circuit> circuit = findCircuit(*source, leftOut_, temperature_);
        if (!circuit)
            return false;
        allCircuits_.push_back(std::move(*circuit));
    }
    return true;
}

bool Network::simplifyAllCircuits()
{
    return std::ranges::all_of(allCircuits_, simplifyCircuit);
}

void Network::calculateCurrentsForAllCircuits()
{
    for (Circuit& circuit : allCircuits_) {
        const Component& source = *circuit.firstComponent;
        calculateCurrentsForCircuit(circuit, source.isMultimeter() ? ohmmeterVoltage : source.voltage);
    }
}

std::vector<const Component*> Network::findBuzzers() const
{
    std::vector<const Component*> buzzers;
    for (const Circuit& circuit : allCircuits_)
        for (const Link& link : circuit.links) {
            const Component* component = link.entry->associatedItem->asComponent();
            if (component && component->family() == Family::Buzzer && std::ranges::count(buzzers, component) == 0)
                buzzers.push_back(component);
        }
    return buzzers;
}

// Always taking the first of a fixed order cannot go round in circles (Murty's least-index rule).
bool Network::switchFirstWrongBuzzer(std::span<const Component* const> buzzers)
{
    for (const Component* buzzer : buzzers) {
        const double volts = calculateVoltageAcross(*buzzer, allCircuits_);
        if (volts > 0 && std::erase(leftOut_, buzzer) != 0)
            return true;
        if (volts < 0 && std::ranges::count(leftOut_, buzzer) == 0) {
            leftOut_.push_back(buzzer);
            return true;
        }
    }
    return false;
}

} // namespace voltara
