#include "app/simulation/solver/ChargingAmongBuzzers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace voltara {
namespace {

constexpr int mostSwitchingsInAFrame = 8;
/// Narrows 48 V down to some microvolts.
constexpr int halvings = 24;

/// A voltage of the capacitor at which other buzzers block than before.
struct Switching {
    double voltage;
    LeftOut leftOut;
    ChargingCircuit circuit;
};

class Search {
public:
    Search(Component& capacitor, const Network& solved, const LeftOut& setAside)
        : capacitor_(capacitor), sources_(solved.sources().begin(), solved.sources().end()), setAside_(setAside),
          leftOut_(solved.leftOut())
    {
    }

    /// The first on the way from the capacitor's voltage to `end`. Each set of blocking buzzers holds over one
    /// unbroken range of voltages, so if both ends have the same set, there is none.
    std::optional<Switching> next(double end)
    {
        std::optional<Switching> nearest = switchedAt(end);
        double unswitched = capacitor_.voltage;
        for (int halving = 0; nearest && halving < halvings; ++halving) {
            const double middle = (unswitched + nearest->voltage) / 2;
            if (auto nearer = switchedAt(middle))
                nearest = std::move(nearer);
            else
                unswitched = middle;
        }
        if (nearest)
            leftOut_ = nearest->leftOut;
        return nearest;
    }

private:
    /// A network that cannot be solved is left for the next frame to refuse.
    std::optional<Switching> switchedAt(double voltage)
    {
        const double actual = std::exchange(capacitor_.voltage, voltage);
        Network network(sources_, setAside_, Temperature::Working);
        std::optional<Switching> switching;
        if (network.solve() == Network::Outcome::Solved && !std::ranges::is_permutation(network.leftOut(), leftOut_))
            switching = {voltage, network.leftOut(), network.chargingCircuitOf(capacitor_)};
        capacitor_.voltage = actual;
        return switching;
    }

    Component& capacitor_;
    std::vector<const Component*> sources_;
    const LeftOut& setAside_;
    LeftOut leftOut_;
};

} // namespace

CapacitorUpdate chargeAmongBuzzers(Component& capacitor, ChargingCircuit circuit, const Network& solved,
                                   const LeftOut& setAside, double milliseconds)
{
    Search search(capacitor, solved, setAside);
    int switchings = 0;
    for (; switchings < mostSwitchingsInAFrame && milliseconds > 0 && !isAtRest(capacitor, circuit.settlingVoltage);
         ++switchings) {
        const double timeConstant = circuit.timeConstant(capacitor);
        const double gap = circuit.settlingVoltage - capacitor.voltage;
        const double end = circuit.settlingVoltage - gap * std::exp(-milliseconds / timeConstant);
        const auto switching = search.next(std::max(end, std::min(capacitor.voltage, 0.0))); // It stops when empty.
        if (!switching)
            break;
        const double gapLeft = std::abs((circuit.settlingVoltage - switching->voltage) / gap);
        milliseconds = std::max(milliseconds + timeConstant * std::log(gapLeft), 0.0);
        setVoltage(capacitor, switching->voltage);
        circuit = switching->circuit;
    }
    const CapacitorUpdate update = chargeCapacitor(capacitor, circuit, milliseconds);
    return update == CapacitorUpdate::AtRest && switchings > 0 ? CapacitorUpdate::Changing : update;
}

} // namespace voltara
