/*
 * Paints the plate behind a tile: a diagonal gradient from a lightened colour to the colour
 * itself, with a thin frame on top. The methods change a remembered look and then ask draw() for
 * its graphic, which comes from a store shared by all backgrounds.
 */
#include "Private/Classes/MarzelUI/TileBackground.h"

#include "platform/Drawing.h"

#include <QLinearGradient>

namespace voltara {
namespace {

QPainterPath frameOf(const QRectF& outer, std::optional<Side> openSide)
{
    const auto thickness = [=](Side side) { return side == openSide ? 0.0 : MarzelUtils::tileBGBorderThickness; };
    QPainterPath frame;
    frame.addRect(outer);
    // The path fills by the odd-even rule, so only the ring between the rectangles is painted. On
    // an open side the two edges coincide: a 97-pixel tile open at the left has its inner
    // rectangle from x = 0 to 95, not from 2.
    frame.addRect(outer.marginsRemoved(
        {thickness(Side::Left), thickness(Side::Top), thickness(Side::Right), thickness(Side::Bottom)}));
    return frame;
}

} // namespace

TileBackground::TileBackground(const Properties& properties)
{
    setInteractive(false);
    setFilters({Glow{.colour = colourOf(0xFFFFFF, 0.8), .blur = {2, 2}, .strength = 0.3, .inner = true},
                DropShadow{.distance = 4, .angle = 90, .colour = Qt::black, .blur = {8, 5}, .strength = 0.18}});
    updateBackground(properties);
}

void TileBackground::updateBackground(const Properties& properties)
{
    // The size is taken over every time, while anything else left unset keeps its last value.
    look_.size = properties.size;
    look_.alpha = properties.backgroundAlpha.value_or(look_.alpha);
    baseColour_ = properties.colour.value_or(baseColour_);
    selectedColour_ = properties.selectedColour.value_or(selectedColour_);
    deselect();
}

void TileBackground::drawAnchorBorder(Side side)
{
    // The side stays in the look, so later colour changes keep the frame open there.
    look_.anchorSide = side;
    setGraphic(draw(look_));
}

void TileBackground::fillWith(QRgb colour)
{
    look_.colour = colour;
    setGraphic(draw(look_));
}

/// Backgrounds that look alike share one drawing, so its effects are worked out once.
SharedGraphic TileBackground::draw(const Look& look)
{
    // Entries are never dropped, and each graphic may be on show in many tiles, so it must not be
    // drawn on after it is stored.
    static std::vector<std::pair<Look, SharedGraphic>> drawn;
    for (const auto& [known, graphic] : drawn)
        if (known == look)
            return graphic;

    const QRectF box({0, 0}, look.size);
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, colourOf(MarzelUtils::lightenColour(look.colour), look.alpha));
    gradient.setColorAt(1, colourOf(look.colour, look.alpha));
    const auto drawing = Drawing::rectangle(box, gradient);
    drawing->fill(frameOf(box, look.anchorSide), MarzelUtils::borderColour());
    drawn.emplace_back(look, drawing);
    return drawing;
}

} // namespace voltara
