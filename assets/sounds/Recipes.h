#pragma once

#include "assets/sounds/Wave.h"

#include <optional>
#include <string_view>

namespace voltara {

/// The finished sound of that name, at its level among the others.
std::optional<Wave> synthesise(std::string_view name);

} // namespace voltara
