#pragma once

#include "app/simulation/Switchboard.h"

namespace voltara {

/// Heats and cools the thermal switches and turns the motors. Says whether any of them needs another frame.
bool updateAllTimeAffectedComponents(const Switchboard& switchboard, Milliseconds elapsed);

/// Closes every thermal switch, and leaves it cold.
void resetAllTimeAffectedComponents(const Switchboard& switchboard);

} // namespace voltara
