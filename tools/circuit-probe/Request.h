#pragma once

#include "app/board/model/Board.h"
#include "platform/Clock.h"

#include <string_view>

namespace voltara {

/// One line of input: `ideal|normal FRAMES MILLISECONDS CIRCUIT_TEXT`.
struct Request {
    /// Throws `std::invalid_argument` with what is wrong. The result points into the line.
    static Request parse(std::string_view line);

    BatteryType batteryType;
    int frames;
    Milliseconds frameTime;
    std::string_view circuit;
};

} // namespace voltara
