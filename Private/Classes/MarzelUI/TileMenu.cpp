/*
 * Lines up tiles, groups and sub-menus beside a parent tile and shows or hides them together. A
 * click on the parent tile reaches `toggleMenu`, which flips the open flag, announces it, closes
 * the sub-menus and updates what is visible. Clicks on items bubble up to the menu and toggle it
 * too, unless it is persistent or the tile is draggable. In a chooser, clicks from groups take
 * their own path, which also reports the new choice. Mode setters come before the items, since
 * listeners are chosen as items are added.
 */
#include "Private/Classes/MarzelUI/TileMenu.h"

#include "Private/Classes/MarzelUI/DraggableTile.h"
#include "platform/Drawing.h"
#include "platform/InputEvents.h"

#include <algorithm>

namespace voltara {
namespace {

using namespace MarzelUtils;

void stop(Event& event)
{
    event.stopPropagation();
}

} // namespace

// The blocker is the first child, so it lies beneath the items and catches the mouse only in the
// gaps between them.
TileMenu::TileMenu() : mouseBlocker_(add())
{
    mouseBlocker_.setVisible(false);
    mouseBlocker_.swallow(MouseEvent::DOWN);
    mouseBlocker_.swallow(MouseEvent::CLICK);
    decideTileClickListener();
}

void TileMenu::setChooser(bool chooser)
{
    chooser_ = chooser;
    persistent_ = false;
    decideTileClickListener();
}

void TileMenu::setPersistent(bool persistent)
{
    if (chooser_)
        return;
    persistent_ = persistent;
    decideTileClickListener();
}

void TileMenu::decideTileClickListener()
{
    // Assigning an empty subscription drops the listener. A persistent menu or a chooser does not
    // listen on itself.
    tileClick_ =
        persistent_ || chooser_ ? Subscription() : on(TileEvent::CLICK, std::bind_front(&TileMenu::tileClicked, this));
}

void TileMenu::addParentTile(const std::shared_ptr<Tile>& tile)
{
    // The parent tile stays out of `items_`, so it is neither laid out nor hidden with them.
    parentTile_ = &addChild(tile);
    tile->addParentTileArrow();
    passColourTo(*tile);
    listeners_.push_back(tile->on(TileEvent::CLICK, std::bind_front(&TileMenu::parentTileClicked, this)));
}

void TileMenu::addItem(const std::shared_ptr<Tile>& tile)
{
    if (dynamic_cast<RadioTile*>(tile.get()))
        return;
    // Clicks on a draggable tile get no listener of their own, so they leave open sub-menus as
    // they are.
    if (!dynamic_cast<DraggableTile*>(tile.get()))
        listeners_.push_back(tile->on(TileEvent::CLICK, std::bind_front(&TileMenu::childTileClicked, this)));
    append(tile);
}

void TileMenu::addItem(const std::shared_ptr<TileGroup>& group)
{
    // A radio group makes the menu persistent without a new choice of listener, which is why
    // `tileClicked` tests the flag again.
    persistent_ |= group->isRadioGroup();
    listeners_.push_back(group->on(GroupEvent::CLICK, stop));
    if (chooser_)
        listeners_.push_back(group->on(TileEvent::CLICK, std::bind_front(&TileMenu::chooserTileClicked, this)));
    groups_.push_back(group.get());
    append(group);
}

void TileMenu::addItem(const std::shared_ptr<TileMenu>& subMenu)
{
    listeners_.push_back(subMenu->on(TileMenuEvent::PARENT_TILE_CLICKED, stop));
    // An opening sub-menu closes its siblings. The event ends here, so outer menus do not take it
    // for one of their own sub-menus.
    listeners_.push_back(subMenu->on(TileMenuEvent::OPENED, [this](TileMenuEvent& event) {
        event.stopPropagation();
        closeSubMenus(event.item);
    }));
    subMenus_.push_back(subMenu.get());
    // The direction is passed down before `append`, which measures and places the items.
    subMenu->orientAcross(orientation_);
    append(subMenu);
}

void TileMenu::append(const std::shared_ptr<MenuItem>& item)
{
    items_.push_back(&addChild(item));
    passColourTo(*item);
    // Adding an item leaves the menu closed, and sends no event about it.
    open_ = false;
    setGroupVisibility();
    layoutItems();
}

// Directions alternate with depth: in a horizontal menu a sub-menu is vertical, and a sub-menu of
// that one is horizontal again.
void TileMenu::orientAcross(Qt::Orientation outer)
{
    orientation_ = outer == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    for (TileMenu* subMenu : subMenus_)
        subMenu->orientAcross(orientation_);
    layoutItems();
}

void TileMenu::layoutItems()
{
    if (items_.empty())
        return;
    const bool horizontal = orientation_ == Qt::Horizontal;
    // The first cell is left to the parent tile, so items begin one pitch along.
    double next = layoutGridPitch;
    for (MenuItem* item : items_) {
        const QSizeF extent = item->extent();
        item->setPosition(horizontal ? QPointF(next, 0) : QPointF(0, next));
        next = rounded(next + (horizontal ? extent.width() : extent.height()) + layoutGridGutterSize);
    }
    // The blocker reaches from the parent tile's corner to the far end of the last item, one tile
    // deep, so items must be placed before it is drawn.
    const QRectF last = items_.back()->bounds();
    const QSizeF blocked =
        horizontal ? QSizeF(last.right(), tileWidthAndHeight) : QSizeF(tileWidthAndHeight, last.bottom());
    mouseBlocker_.setGraphic(Drawing::rectangle({{0, 0}, blocked}, Qt::transparent));
}

std::vector<QRectF> TileMenu::openAreas() const
{
    if (!open_)
        return {};
    std::vector<QRectF> areas{mouseBlocker_.stageBounds()};
    // A closed sub-menu adds nothing of its own, since the recursive call returns an empty list.
    for (const MenuItem* item : items_)
        if (const auto* subMenu = dynamic_cast<const TileMenu*>(item))
            std::ranges::copy(subMenu->openAreas(), std::back_inserter(areas));
        else
            areas.push_back(item->stageBounds());
    return areas;
}

void TileMenu::applyColour(QRgb)
{
    if (parentTile_)
        passColourTo(*parentTile_);
    for (MenuItem* item : items_)
        passColourTo(*item);
}

void TileMenu::passColourTo(MenuItem& item) const
{
    // An item that already has a colour keeps it.
    if (colourSet() && !item.colourSet())
        item.setColour(*givenColour());
}

void TileMenu::drawAnchorBorder(Side side)
{
    if (parentTile_)
        parentTile_->drawAnchorBorder(side);
}

void TileMenu::parentTileClicked(TileEvent& event)
{
    event.stopPropagation();
    // The menu toggles first, so listeners of the next event see the new state, and `OPENED` or
    // `CLOSED` comes before it.
    toggleMenu();
    dispatch(TileMenuEvent(TileMenuEvent::PARENT_TILE_CLICKED, *this));
}

void TileMenu::tileClicked(TileEvent& event)
{
    event.stopPropagation();
    if (!persistent_ && !dynamic_cast<DraggableTile*>(event.target()))
        toggleMenu();
}

void TileMenu::childTileClicked(TileEvent& event)
{
    // The sub-menus close even in a persistent menu, where `tileClicked` does not toggle. That
    // call also stops the event, so the menu's own listener does not toggle a second time.
    closeSubMenus();
    tileClicked(event);
}

void TileMenu::chooserTileClicked(TileEvent& event)
{
    event.stopImmediatePropagation();
    // Choosing the same tile again changes no icon and sends no `ChooserEvent`, but still closes a
    // menu that is not persistent.
    if (std::exchange(chooserTileID_, event.id) != event.id) {
        if (parentTile_)
            parentTile_->addNewIcon(static_cast<Tile*>(event.target())->iconClass());
        dispatch(ChooserEvent(event.id));
    }
    if (!persistent_)
        toggleMenu();
}

void TileMenu::toggleMenu()
{
    open_ = !open_;
    // Listeners run while the flag is already new but the items are not yet shown or hidden.
    dispatch(TileMenuEvent(open_ ? TileMenuEvent::OPENED : TileMenuEvent::CLOSED, *this));
    closeSubMenus();
    setGroupVisibility();
}

void TileMenu::close()
{
    // The event goes out even if the menu was closed already.
    open_ = false;
    setGroupVisibility();
    dispatch(TileMenuEvent(TileMenuEvent::CLOSED, *this));
}

void TileMenu::closeSubMenus(const TileMenu* except)
{
    for (TileMenu* subMenu : subMenus_)
        if (subMenu != except)
            subMenu->close();
}

void TileMenu::setGroupVisibility()
{
    mouseBlocker_.setVisible(open_);
    for (MenuItem* item : items_)
        item->setVisible(open_);
    // Backings are made anew at each opening, which fits them to panels that have grown meanwhile.
    for (TileGroup* group : groups_)
        open_ ? group->createBlurredBackground() : group->killBlurredBackground();
    if (parentTile_ && parentTile_->selectedColourSetByUser())
        open_ ? parentTile_->applySelectedColour() : parentTile_->applyPrimaryColour();
}

void TileMenu::updateBlurredBackground()
{
    for (MenuItem* item : items_) {
        if (auto* group = dynamic_cast<TileGroup*>(item))
            group->createBlurredBackground();
        else if (auto* subMenu = dynamic_cast<TileMenu*>(item); subMenu && subMenu->open())
            return subMenu->updateBlurredBackground();
    }
}

} // namespace voltara
