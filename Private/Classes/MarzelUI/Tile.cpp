/*
 * Builds a tile from layers: a background, a hit area that takes the mouse, an icon and, once a
 * text is set, a label. A click on the hit area leads through tileClicked() to activate() or, on a
 * disabled tile, to a DISABLED_CLICK, and send() fills in the event from the tile's state.
 * Subclasses change this by overriding those steps. The background pointer is null once the tile
 * is in a group, so whatever uses it checks first.
 */
#include "Private/Classes/MarzelUI/Tile.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "platform/Drawing.h"
#include "platform/InputEvents.h"
#include "platform/Picture.h"

#include <map>

namespace voltara {
namespace {

using MarzelUtils::tileSquare;

constexpr double disabledIconAlpha = 0.4;
constexpr QPointF parentArrowPosition{73, 73};

const TextFormat labelFormat{
    .size = 10, .colour = Qt::white, .lineHeight = 9, .margins = {6, 4, 2, 0}, .wordWrap = true};

/// A label stands on the tile's foot, unless it is too long for that.
double labelY(int lines)
{
    // Each further line raises the label by its line height of 9, which keeps the last line in
    // place. With none or more than three lines the label starts at the top.
    constexpr double byLineCount[]{79, 70, 61};
    return lines >= 1 && lines <= std::ssize(byLineCount) ? byLineCount[lines - 1] : 0;
}

SharedGraphic hitSquare()
{
    static const SharedGraphic square = Drawing::rectangle(tileSquare, Qt::transparent);
    return square;
}

} // namespace

// The members are initialised in the order of their declaration, which also puts the background
// lowest, then the hit area, then the icon.
Tile::Tile(double backgroundAlpha)
    : tileBackground_(&add<TileBackground>(
          TileBackground::Properties{.size = tileSquare.size(), .backgroundAlpha = backgroundAlpha})),
      tileHitArea_(add(hitSquare())), tileIcon_(add(iconGraphic(defaultIcon)))
{
    // The icon covers the hit area and would otherwise take its clicks.
    tileIcon_.setInteractive(false);
    // Raw presses and clicks end here, so a press on a tile does not count as one on the stage;
    // listeners on the hit area itself still run.
    tileHitArea_.swallow(MouseEvent::DOWN);
    tileHitArea_.swallow(MouseEvent::CLICK);
    tileHitArea_.listen(MouseEvent::DOWN, [this] { tileMouseDown(); });
    tileHitArea_.listen(MouseEvent::CLICK, [this] { tileClicked(); });
}

void Tile::setTextID(const QString& textID)
{
    textID_ = textID;
    if (!iconTextField_) {
        iconTextField_ = &add<TextField>(labelFormat);
        iconTextField_->setFilters({Glow{.colour = Qt::black, .blur = {4, 4}, .strength = 1.2}});
    }
    showText(textID);
    // The line count depends on both the text and the width to wrap at, so the label can be placed
    // only after these two are set.
    iconTextField_->setBox({tileSquare.width(), 0});
    iconTextField_->setY(labelY(iconTextField_->lineCount()));
    restack();
}

void Tile::showText(const QString& textID)
{
    if (iconTextField_)
        iconTextField_->setText(textID.isEmpty() ? QString() : DynamicLocale::loadString(textID));
}

void Tile::setIcon(std::string_view iconClass)
{
    iconClass_ = iconClass;
    addNewIcon(iconClass);
}

void Tile::addNewIcon(std::string_view iconClass)
{
    tileIcon_.setGraphic(iconGraphic(iconClass));
    tileIcon_.bringToFront();
    // This undoes any nudge, so a tile at the edge of a group has to be aligned again after its
    // icon changes.
    alignIcon({});
}

SharedGraphic Tile::iconGraphic(std::string_view iconClass)
{
    static std::map<std::string, SharedGraphic> icons;
    // A class not seen before gets an empty entry, which is filled below and kept for later tiles.
    SharedGraphic& icon = icons[std::string(iconClass)];
    if (!icon)
        icon = Picture::still(iconClass, tileSquare);
    return icon;
}

void Tile::alignIcon(Qt::Edges place)
{
    // A tile in the top right corner gets (-1, 1), and so moves by (-2, 2). Opposite edges cancel
    // out, as for a tile that is alone in its row.
    const QPointF inward(place.testFlag(Qt::LeftEdge) - place.testFlag(Qt::RightEdge),
                         place.testFlag(Qt::TopEdge) - place.testFlag(Qt::BottomEdge));
    tileIcon_.setPosition(inward * MarzelUtils::tileBGBorderThickness);
}

void Tile::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Only the icon fades. The hit area stays active, since disabled tiles report clicks too.
    tileIcon_.setAlpha(enabled ? 1 : disabledIconAlpha);
}

void Tile::applyColour(QRgb colour)
{
    // No opacity is passed, so the background keeps the one it was built with.
    if (tileBackground_)
        tileBackground_->updateBackground({.size = tileSquare.size(), .colour = colour});
    restack();
}

void Tile::setSelectedColour(QRgb colour)
{
    selectedColourSetByUser_ = true;
    if (tileBackground_)
        tileBackground_->setSelectedColour(colour);
}

void Tile::applySelectedColour()
{
    if (tileBackground_)
        tileBackground_->select();
}

void Tile::applyPrimaryColour()
{
    if (tileBackground_)
        tileBackground_->deselect();
}

void Tile::drawAnchorBorder(Side side)
{
    if (tileBackground_)
        tileBackground_->drawAnchorBorder(side);
}

void Tile::setInGroup()
{
    // The pointer is cleared for good, which turns every later call for the background into a
    // no-op.
    if (tileBackground_)
        std::exchange(tileBackground_, nullptr)->removeFromParent();
}

void Tile::addParentTileArrow()
{
    static const SharedGraphic graphic =
        Picture::still("ParentTileArrow", QRectF({0, 0}, tileSquare.bottomRight() - parentArrowPosition));
    const auto arrow = std::make_shared<Sprite>(graphic);
    arrow->setInteractive(false);
    arrow->setPosition(parentArrowPosition);
    // Index 0 is the background if there is one, so the arrow lies just above it and under the hit
    // area.
    addChildAt(arrow, tileBackground_ ? 1 : 0);
}

void Tile::restack()
{
    // The last one raised ends on top. Whatever else the tile holds, such as the arrow or a radio
    // plate, stays beneath these.
    tileHitArea_.bringToFront();
    tileIcon_.bringToFront();
    if (iconTextField_)
        iconTextField_->bringToFront();
}

void Tile::tileClicked()
{
    if (enabled_)
        activate();
    else
        send(TileEvent::DISABLED_CLICK);
}

void Tile::send(EventType<TileEvent> type, Bubbles bubbles)
{
    TileEvent event(type, bubbles);
    event.id = id_.empty() ? name() : id_;
    event.selected = selected_;
    event.state = selected_ ? ToggleState::Two : ToggleState::One;
    dispatch(event);
}

} // namespace voltara
