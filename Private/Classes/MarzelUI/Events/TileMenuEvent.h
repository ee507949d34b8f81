#pragma once

#include "platform/Event.h"

#include <string>

namespace voltara {

class TileMenu;

struct TileMenuEvent : Event {
    /// Sent after the menu has toggled.
    static constexpr EventType<TileMenuEvent> PARENT_TILE_CLICKED{"parentTileClicked"};
    static constexpr EventType<TileMenuEvent> OPENED{"opened"};
    /// Also sent by a menu that is told to close and was closed already.
    static constexpr EventType<TileMenuEvent> CLOSED{"closed"};

    TileMenuEvent(EventType<TileMenuEvent> type, TileMenu& menu) : Event(type), item(&menu) {}

    TileMenu* item;
};

/// A chooser's choice differs from its last.
struct ChooserEvent : Event {
    static constexpr EventType<ChooserEvent> CLICK{"click"};

    explicit ChooserEvent(std::string tileID) : Event(CLICK), id(std::move(tileID)) {}

    std::string id;
};

} // namespace voltara
