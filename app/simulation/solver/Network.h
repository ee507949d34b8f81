#pragma once

#include "app/simulation/solver/Capacitor.h"
#include "app/simulation/solver/Walk.h"

namespace voltara {

/// The circuits of sources that act together (the connected supplies, or one ohmmeter), with every buzzer blocking
/// or conducting as they drive it.
class Network {
public:
    enum class Outcome { Solved, NotFound, NotSimplified };

    Network() = default;
    Network(std::vector<const Component*> sources, LeftOut leftOut, Temperature temperature);

    Outcome solve();

    std::span<const Component* const> sources() const { return sources_; }
    /// In the order of the sources.
    std::span<const Circuit> allCircuits() const { return allCircuits_; }
    /// Those given, and the buzzers that block.
    const LeftOut& leftOut() const { return leftOut_; }
    /// For one of the sources, which must still have the voltage that it was solved with.
    ChargingCircuit chargingCircuitOf(const Component& capacitor) const;

private:
    bool findAllCircuits();
    bool simplifyAllCircuits();
    void calculateCurrentsForAllCircuits();
    std::vector<const Component*> findBuzzers() const;
    bool switchFirstWrongBuzzer(std::span<const Component* const> buzzers);

    std::vector<const Component*> sources_;
    LeftOut leftOut_;
    Temperature temperature_ = Temperature::Working;
    std::vector<Circuit> allCircuits_;
};

} // namespace voltara
