#pragma once

#include "app/simulation/Switchboard.h"

namespace voltara {

/// A battery sparks and is disconnected, a breaker trips, a meter loses its fuse, and anything else is wrecked.
/// The spark or the explosion belongs to the component's view: it plays to its end in either mode.
void blowComponent(const Switchboard& switchboard, Component& component);

} // namespace voltara
