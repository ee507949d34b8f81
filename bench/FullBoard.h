#pragma once

#include <string>

namespace voltara {

/// The circuit text of a crowded board, all one network in which nothing blows: four cells along the top row feed
/// nine rows of six parts each, with a capacitor and a bridge among them, 101 wires, and three multimeters.
std::string fullBoard();

} // namespace voltara
