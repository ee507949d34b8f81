#pragma once

#include "app/board/model/Catalogue.h"

#include <vector>

namespace voltara {

/// Every state that a component of the type can be seen in.
std::vector<State> statesOf(const ComponentType& type);

} // namespace voltara
