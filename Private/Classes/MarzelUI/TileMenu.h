#pragma once

#include "Private/Classes/MarzelUI/Events/TileMenuEvent.h"
#include "Private/Classes/MarzelUI/TileGroup.h"

namespace voltara {

/// A parent tile that opens and closes a row or a column of items. A sub-menu runs across the menu that holds it.
class TileMenu : public MenuItem {
public:
    TileMenu();

    /// A chooser shows the icon of the tile chosen last on its parent tile. Set it before adding any item.
    void setChooser(bool chooser);
    /// A persistent menu stays open when an item is clicked. A chooser ignores this.
    void setPersistent(bool persistent);

    void addParentTile(const std::shared_ptr<Tile>& tile);
    /// A `RadioTile` is ignored: it belongs in a group.
    void addItem(const std::shared_ptr<Tile>& tile);
    void addItem(const std::shared_ptr<TileGroup>& group);
    void addItem(const std::shared_ptr<TileMenu>& subMenu);

    bool open() const { return open_; }
    /// Where on the stage the open menu and its open sub-menus lie, a rectangle for each row or column and for each
    /// item; nothing while it is closed.
    std::vector<QRectF> openAreas() const;
    /// The sub-menus are only hidden: they close at the next toggle.
    void close();
    /// Rebuilds the backing panels, down the chain of open sub-menus.
    void updateBlurredBackground();
    /// Leaves the parent tile's frame open on that side.
    void drawAnchorBorder(Side side);
    /// That of the parent tile: the items do not count.
    QSizeF extent() const override { return MarzelUtils::tileSquare.size(); }

private:
    void applyColour(QRgb colour) override;
    void passColourTo(MenuItem& item) const;
    void append(const std::shared_ptr<MenuItem>& item);
    void orientAcross(Qt::Orientation outer);
    void layoutItems();

    void decideTileClickListener();
    void parentTileClicked(TileEvent& event);
    void tileClicked(TileEvent& event);
    void childTileClicked(TileEvent& event);
    void chooserTileClicked(TileEvent& event);
    void toggleMenu();
    void closeSubMenus(const TileMenu* except = nullptr);
    void setGroupVisibility();

    Sprite& mouseBlocker_;
    Tile* parentTile_ = nullptr;
    std::vector<MenuItem*> items_;
    std::vector<TileGroup*> groups_;
    std::vector<TileMenu*> subMenus_;
    Qt::Orientation orientation_ = Qt::Horizontal;
    bool open_ = false;
    bool persistent_ = false;
    bool chooser_ = false;
    std::string chooserTileID_;
    Subscription tileClick_;
    std::vector<Subscription> listeners_;
};

} // namespace voltara
