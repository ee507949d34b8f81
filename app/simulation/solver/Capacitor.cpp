#include "app/simulation/solver/Capacitor.h"

#include "app/simulation/solver/Superposition.h"

#include <cmath>

namespace voltara {
namespace {

/// An exponential never arrives, so this last stretch, which no meter can show, is taken at once.
constexpr double lastStretch = 1e-7;

/// Rounding errs by some 1e-14 V. A gap must be well above that to count, or the voltage would wander for ever.
constexpr double restingGap = 1e-12;

} // namespace

bool isAtRest(const Component& capacitor, double settlingVoltage)
{
    return std::abs(settlingVoltage - capacitor.voltage) < restingGap;
}

void setVoltage(Component& capacitor, double volts)
{
    capacitor.voltage = volts;
    capacitor.accumulatedCharge = volts * capacitor.ratings().capacitance;
}

CapacitorUpdate chargeCapacitor(Component& capacitor, const ChargingCircuit& circuit, double milliseconds)
{
    const double target = std::abs(circuit.settlingVoltage) < restingGap ? 0 : circuit.settlingVoltage;
    if (isAtRest(capacitor, circuit.settlingVoltage)) {
        capacitor.floorReached = false;
        return CapacitorUpdate::AtRest;
    }
    if (milliseconds <= 0)
        return CapacitorUpdate::Changing;

    const double gap = (target - capacitor.voltage) * std::exp(-milliseconds / circuit.timeConstant(capacitor));
    const double volts = std::abs(gap) < lastStretch ? target : target - gap;

    const bool isReversed = volts < 0 && withoutNoise(target) < 0;
    const bool mustBlow = isReversed && capacitor.floorReached;
    capacitor.floorReached = isReversed;
    setVoltage(capacitor, isReversed && !mustBlow ? 0 : volts);
    return mustBlow ? CapacitorUpdate::MustBlow : CapacitorUpdate::Changing;
}

CapacitorUpdate followBattery(Component& capacitor, double terminalVoltage)
{
    if (isAtRest(capacitor, terminalVoltage))
        return CapacitorUpdate::AtRest;
    setVoltage(capacitor, terminalVoltage);
    return CapacitorUpdate::Changing;
}

} // namespace voltara
