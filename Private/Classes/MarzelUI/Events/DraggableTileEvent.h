#pragma once

#include "platform/Event.h"

#include <string>

namespace voltara {

/// What a draggable tile reports of a press on it.
struct DraggableTileEvent : Event {
    static constexpr EventType<DraggableTileEvent> DOWN{"dragTileDown"};
    /// The drag of a prevented tile starts, and is the listener's from here on.
    static constexpr EventType<DraggableTileEvent> START_MOVE{"dragTileStartMove"};
    static constexpr EventType<DraggableTileEvent> DISABLED_START_MOVE{"disabledStartMove"};

    // The tile's own drag
    static constexpr EventType<Event> ADD_TRASH_ICON{"addTrashIcon"};
    static constexpr EventType<DraggableTileEvent> MOVE{"dragTileMove"};
    static constexpr EventType<DraggableTileEvent> UP{"dragTileUp"};

    using Event::Event;

    std::string id;
    Sprite* item = nullptr;
    bool instantiatedByUser = false;
    bool trashed = false; ///< Written by the root as `UP` passes it on its way down.
};

} // namespace voltara
