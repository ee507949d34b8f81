#pragma once

#include "platform/Event.h"

namespace voltara {

/// The sheet under an alert box was clicked.
struct AlertboxEvent : Event {
    static constexpr EventType<AlertboxEvent> CLICK{"alertBoxClick"};

    AlertboxEvent() : Event(CLICK) {}
};

struct ManualEvent : Event {
    static constexpr EventType<ManualEvent> CLOSE{"manualClosed"};

    ManualEvent() : Event(CLOSE) {}
};

} // namespace voltara
