#pragma once

#include "Private/Classes/MarzelUI/DraggableTile.h"
#include "Private/Classes/MarzelUI/MarzelUI.h"
#include "Private/Classes/MarzelUI/ToggleTile.h"
#include "tests/support/Scene.h"

#include <gmock/gmock.h>

namespace voltara {

using testing::ElementsAre;
using testing::IsEmpty;

/// A root on a stage, and a record of the events that a test has asked to hear.
class ToolkitTest : public testing::Test, public Scene {
protected:
    static constexpr QPointF emptyBoard{900, 700};

    template <class Kind = Tile>
    static std::shared_ptr<Kind> tile(std::string id = {})
    {
        auto made = std::make_shared<Kind>();
        made->setId(std::move(id));
        return made;
    }

    static std::shared_ptr<TileGroup> groupOf(std::initializer_list<std::shared_ptr<Tile>> tiles, bool radio = false)
    {
        auto group = std::make_shared<TileGroup>();
        group->setRadioGroup(radio);
        for (const auto& item : tiles)
            group->addItem(item);
        return group;
    }

    template <class... Items>
    static std::shared_ptr<TileMenu> menuOf(const Items&... items)
    {
        auto menu = std::make_shared<TileMenu>();
        menu->addParentTile(tile());
        (menu->addItem(items), ...);
        return menu;
    }

    /// On a tile, or on a menu's parent tile.
    static QPointF middleOf(const Sprite& item) { return item.toStage({48, 48}); }
    void clickOn(const Sprite& item) { click(middleOf(item)); }
    QRgb pixel(int x, int y) { return screenshot().pixel(x, y) & RGB_MASK; }

    /// Each is recorded as its type and, if it has one, its id.
    template <class... Events>
    void hear(EventDispatcher& at, EventType<Events>... types)
    {
        const auto record = [this](const auto& event) {
            std::string& entry = heard_.emplace_back(event.type());
            if constexpr (requires { event.id; })
                entry += " " + event.id;
        };
        (at.listen(types, record), ...);
    }
    /// Since the last call.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    MarzelUI& root = (loadLanguage(), stage.add<MarzelUI>(clock));

private:
    std::vector<std::string> heard_;
};

} // namespace voltara
