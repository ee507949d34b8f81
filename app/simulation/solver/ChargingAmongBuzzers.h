#pragma once

#include "app/simulation/solver/Network.h"

namespace voltara {

/// Like `chargeCapacitor`, but where a buzzer starts or stops conducting on the way, the capacitor goes on from that
/// moment along another exponential. `solved` is the network at the frame's start, solved without `setAside`.
CapacitorUpdate chargeAmongBuzzers(Component& capacitor, ChargingCircuit circuit, const Network& solved,
                                   const LeftOut& setAside, double milliseconds);

} // namespace voltara
