/*
 * Keeps a tile's selection and its mark in step: the mark is a child sprite that exists only while
 * the tile is selected. Clicks and setSelected() change the state first and send their events
 * afterwards, so listeners see the new state. select() and deselect() send nothing.
 */
#include "Private/Classes/MarzelUI/SelectableTiles.h"

#include "platform/Drawing.h"
#include "platform/Picture.h"

namespace voltara {
namespace {

constexpr QRectF plate{0, 0, 28, 26};
constexpr QPointF platePosition{35, MarzelUtils::tileBGBorderThickness};
constexpr double dotRadius = 8;

const Glow markGlow{.colour = Qt::black, .blur = {3, 3}};

Sprite& addPlate(Sprite& tile, SharedGraphic shape)
{
    Sprite& added = tile.add(std::move(shape));
    // Lets the mouse through to the tile's hit area.
    added.setInteractive(false);
    added.setPosition(platePosition);
    return added;
}

/// A tab that hangs from the tile's top edge.
SharedGraphic radioPlate()
{
    const double diameter = plate.width();
    QPainterPath tab(plate.topRight());
    tab.lineTo(plate.topLeft());
    // The circle's box runs from y = -2 to 26, so the half circle starts at the left at y = 12,
    // passes the bottom and ends at the right.
    tab.arcTo(0, plate.bottom() - diameter, diameter, diameter, 180, 180);
    return Drawing::filled(tab, MarzelUtils::borderColour());
}

SharedGraphic radioDot()
{
    QPainterPath dot;
    dot.addEllipse(plate.center(), dotRadius, dotRadius);
    return Drawing::filled(dot, Qt::white);
}

} // namespace

void SelectableTile::setSelected(bool selected)
{
    showSelected(selected);
    send(TileEvent::SELECTED, Bubbles::No);
}

void SelectableTile::showSelected(bool selected)
{
    storeSelected(selected);
    // The old mark goes even if the tile stays selected, or a second one would be laid over it.
    if (mark_)
        mark_->removeFromParent();
    mark_ = selected ? &addMark() : nullptr;
}

RadioTile::RadioTile() : plate_(addPlate(*this, radioPlate()))
{
    plate_.add(radioDot()).setFilters({markGlow});
}

void RadioTile::setRadioDotYOffset(int offset)
{
    // Offsets add up over repeated calls. An unselected tile has no mark to move, but addMark()
    // starts from the plate and so picks up the offset later.
    for (Sprite* part : {&plate_, mark()})
        if (part)
            part->setY(part->y() + offset);
}

void RadioTile::activate()
{
    // A click on the chosen tile leaves it chosen and sends CLICK alone.
    if (!selected()) {
        select();
        send(TileEvent::CHANGE, Bubbles::No);
    }
    send(TileEvent::CLICK);
}

Sprite& RadioTile::addMark()
{
    constexpr QRectF withinDot{-dotRadius, -dotRadius, 2 * dotRadius, 2 * dotRadius};
    Sprite& marker = add(Picture::still("RadioDotGraphic", withinDot));
    marker.setInteractive(false);
    // The picture is drawn around its own origin, so this is its centre: (35, 2) + (14, 13) = (49,
    // 15).
    marker.setPosition(plate_.position() + plate.center());
    return marker;
}

void CheckboxTile::activate()
{
    showSelected(!selected());
    send(TileEvent::CHANGE);
    send(TileEvent::CLICK);
}

Sprite& CheckboxTile::addMark()
{
    Sprite& mark = addPlate(*this, Drawing::rectangle(plate, MarzelUtils::borderColour()));
    auto& tick = mark.add<Picture>("TileCheckboxTickGraphic");
    MarzelUtils::centreOn(tick, plate.center());
    tick.setFilters({markGlow});
    return mark;
}

} // namespace voltara
