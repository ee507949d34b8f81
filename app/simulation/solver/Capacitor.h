#pragma once

#include "app/board/model/Component.h"

namespace voltara {

enum class CapacitorUpdate {
    AtRest,
    Changing, ///< Its voltage has changed, or will as soon as time passes: solve again.
    MustBlow, ///< It has been charged backwards for a second frame.
};

/// All that a capacitor can tell of the network around it: one voltage behind one resistance.
struct ChargingCircuit {
    double settlingVoltage = 0;
    double totalResistance = 0;

    /// In milliseconds.
    double timeConstant(const Component& capacitor) const
    {
        return 1000 * capacitor.ratings().capacitance * totalResistance;
    }
};

bool isAtRest(const Component& capacitor, double settlingVoltage);
/// With the charge that goes with it.
void setVoltage(Component& capacitor, double volts);

/// Moves the voltage along its exponential.
CapacitorUpdate chargeCapacitor(Component& capacitor, const ChargingCircuit& circuit, double milliseconds);

/// For a capacitor straight across a battery, which takes on its voltage without delay.
CapacitorUpdate followBattery(Component& capacitor, double terminalVoltage);

} // namespace voltara
