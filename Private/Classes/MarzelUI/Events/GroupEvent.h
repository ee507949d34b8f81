#pragma once

#include "platform/Event.h"

#include <string>

namespace voltara {

/// A tile of a group was clicked.
struct GroupEvent : Event {
    static constexpr EventType<GroupEvent> CLICK{"groupClick"};

    explicit GroupEvent(std::string tileID) : Event(CLICK), id(std::move(tileID)) {}

    std::string id;
};

/// A click selected another tile of a radio group.
struct RadioGroupEvent : Event {
    static constexpr EventType<RadioGroupEvent> CHANGE{"change"};

    explicit RadioGroupEvent(std::string tileID) : Event(CHANGE, Bubbles::No), id(std::move(tileID)) {}

    std::string id;
};

} // namespace voltara
