#pragma once

#include "platform/Event.h"

namespace voltara {

/// What the root reports of the item that it drags.
struct TrashableItemEvent : Event {
    /// The item is at its new place already.
    static constexpr EventType<TrashableItemEvent> MOVE{"trashableItemMove"};
    /// The item is left on the stage, trashed or not, for the listener to take back.
    static constexpr EventType<TrashableItemEvent> UP{"trashableItemUp"};

    TrashableItemEvent(EventType<TrashableItemEvent> type, Sprite& dragged, bool onCan = false)
        : Event(type), item(&dragged), trashed(onCan)
    {
    }

    Sprite* item; ///< Alive until the event has been dealt with.
    bool trashed;
};

} // namespace voltara
