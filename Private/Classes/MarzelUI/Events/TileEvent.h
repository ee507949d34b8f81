#pragma once

#include "platform/Event.h"

#include <string>

namespace voltara {

enum class ToggleState { One, Two };

/// What a tile reports of a click, or of a change in its selection.
struct TileEvent : Event {
    static constexpr EventType<TileEvent> CLICK{"click"};
    static constexpr EventType<TileEvent> DISABLED_CLICK{"disabledClick"};
    static constexpr EventType<TileEvent> TOGGLE{"toggle"};
    /// A click changed the selection.
    static constexpr EventType<TileEvent> CHANGE{"change"};
    /// The program set the selection.
    static constexpr EventType<TileEvent> SELECTED{"selected"};

    using Event::Event;

    std::string id; ///< The tile's id or, if it has none, its name.
    ToggleState state = ToggleState::One;
    bool selected = false;
};

} // namespace voltara
