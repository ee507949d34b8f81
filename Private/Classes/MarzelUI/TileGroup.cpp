/*
 * Builds a panel of tiles cell by cell. Each added tile or space becomes a slot in the last row of
 * a shared grid, and each addition or new row sends the whole group through `layOut`, which
 * resizes the panel, redraws the dividers and realigns the icons. Clicks on tiles come back out as
 * group events, and in a radio group the tiles also deselect one another. A backing rectangle and
 * a document name under the panel are made only on request.
 */
#include "Private/Classes/MarzelUI/TileGroup.h"

#include "Private/Classes/MarzelUI/DraggableTile.h"
#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "platform/Drawing.h"
#include "platform/InputEvents.h"

namespace voltara {
namespace {

using namespace MarzelUtils;

/// Below the first row a radio tile's plate hangs from the divider, not from the frame.
constexpr int lowerRowRadioDotOffset = -4;

constexpr int captionSize = 14;
constexpr int nameSize = 24;
constexpr double captionTopMargin = 2;
constexpr double captionOverlap = 7;

// Cells start one pitch apart, and the pitch includes the gutter that follows a cell.
double gridLine(std::size_t index)
{
    return double(index) * layoutGridPitch;
}

// The last cell has no gutter after it, so three cells span three pitches less one gutter. Zero
// counts as one, which gives a group without tiles the panel of a single tile.
double spanOf(std::size_t cells)
{
    return gridLine(std::max<std::size_t>(cells, 1)) - layoutGridGutterSize;
}

/// The end of a run of cells at which one lies. A cell on its own lies at neither.
Qt::Edges endOf(std::size_t index, std::size_t count, Qt::Edges first, Qt::Edges last)
{
    // With a count of 3, index 0 gives the first edge, 1 none and 2 the last.
    if (count == 1)
        return {};
    return index == 0 ? first : index == count - 1 ? last : Qt::Edges();
}

} // namespace

BlurredBackground::BlurredBackground(QSizeF size, QRgb bgColour)
    : Sprite(Drawing::rectangle({{0, 0}, size}, colourOf(bgColour)))
{
}

// The panel and then the dividers are added before any tile, so tiles are drawn above both.
TileGroup::TileGroup() : panel_(add<TileBackground>(TileBackground::Properties{tileSquare.size()})), dividers_(add())
{
    panel_.setInteractive(true);
    panel_.swallow(MouseEvent::DOWN);
    panel_.swallow(MouseEvent::CLICK);
    dividers_.setInteractive(false);
}

void TileGroup::addItem(const std::shared_ptr<Tile>& tile)
{
    if (dynamic_cast<CheckboxTile*>(tile.get()))
        return;
    // One draggable tile makes the whole panel translucent, and nothing sets it back.
    if (dynamic_cast<DraggableTile*>(tile.get()))
        panelAlpha_ = DraggableTile::bgAlpha;
    if (auto* radio = dynamic_cast<RadioTile*>(tile.get()); radio && rows_.size() > 1)
        radio->setRadioDotYOffset(lowerRowRadioDotOffset);
    listenTo(*tile);
    tile->setInGroup();
    tile->setColour(givenColour().value_or(defaultBackgroundColour));
    // The slot is not in the row yet, so the row's size is the index of the new cell: the third
    // tile of the second row lands two pitches across and one down. `addSlot` must therefore come
    // after this.
    tile->setPosition(gridLine(rows_.back().size()), gridLine(rows_.size() - 1));
    addSlot(&addChild(tile));
}

void TileGroup::addSpace()
{
    addSlot(nullptr);
}

void TileGroup::addSlot(Tile* tile)
{
    // A null slot takes up a cell like a tile does, so whatever follows it moves one cell on. The
    // widest row decides the number of columns.
    rows_.back().push_back(tile);
    columns_ = std::max(columns_, rows_.back().size());
    layOut();
}

void TileGroup::addRow()
{
    rows_.emplace_back();
    layOut();
}

QSizeF TileGroup::extent() const
{
    // Until there is a name field the panel alone counts; afterwards the caption and name below it
    // are included.
    return (nameField_ ? localBounds() : panel_.bounds()).size();
}

void TileGroup::applyColour(QRgb)
{
    updatePanel();
}

void TileGroup::layOut()
{
    updatePanel();
    drawDividers();
    alignIcons();
}

void TileGroup::updatePanel()
{
    panel_.updateBackground(
        {.size = {spanOf(columns_), spanOf(rows_.size())}, .colour = givenColour(), .backgroundAlpha = panelAlpha_});
}

// Draws a line before every column but the first and above every row but the first, in each cell
// of the full grid, even where a row is short or a slot is empty. Each line stops `inset` short of
// the tile at both ends, so lines never meet.
void TileGroup::drawDividers()
{
    constexpr double thickness = tileBGBorderThickness;
    constexpr double inset = 2 * thickness;
    constexpr double length = tileWidthAndHeight - 2 * inset;
    QPainterPath lines;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        for (std::size_t column = 0; column < columns_; ++column) {
            if (column > 0)
                lines.addRect(gridLine(column) - inset, gridLine(row) + inset, thickness, length);
            if (row > 0)
                lines.addRect(gridLine(column) + inset, gridLine(row) - inset, length, thickness);
        }
    }
    dividers_.setGraphic(Drawing::filled(lines, borderColour()));
}

// Edges are judged against the widest row, so the last tile of a shorter row does not count as
// lying at the right. All tiles are done again at each change, because a new column turns a former
// right-hand tile into a middle one.
void TileGroup::alignIcons()
{
    for (std::size_t row = 0; row < rows_.size(); ++row)
        for (std::size_t column = 0; column < rows_[row].size(); ++column)
            if (Tile* tile = rows_[row][column])
                tile->alignIcon(endOf(column, columns_, Qt::LeftEdge, Qt::RightEdge) |
                                endOf(row, rows_.size(), Qt::TopEdge, Qt::BottomEdge));
}

void TileGroup::listenTo(Tile& tile)
{
    listeners_.push_back(tile.on(TileEvent::CLICK, [this](TileEvent& event) { dispatch(GroupEvent(event.id)); }));
    if (!radioGroup_)
        return;
    listeners_.push_back(tile.on(TileEvent::SELECTED, [this, &tile] { deselectAllBut(tile); }));
    listeners_.push_back(tile.on(TileEvent::CHANGE, [this, &tile](TileEvent& event) {
        // The others are deselected before the event goes out, so its listeners find the choice
        // settled.
        deselectAllBut(tile);
        dispatch(RadioGroupEvent(event.id));
    }));
}

void TileGroup::selectRadioTile(RadioTile& tile)
{
    deselectAllBut(tile);
    tile.select();
}

void TileGroup::deselectAllBut(const Tile& chosen)
{
    // The cast yields null for empty slots and for tiles of other kinds, which skips both.
    for (const Row& row : rows_)
        for (Tile* tile : row)
            if (auto* radio = dynamic_cast<RadioTile*>(tile); radio && radio != &chosen)
                radio->deselect();
}

void TileGroup::setFilename(const QString& html)
{
    const QString caption = DynamicLocale::loadString("IDS:SYSTEM:FILE_DIALOGUE:FILENAME");
    if (!captionField_) {
        // The plate is added before the two fields so that it lies behind their text.
        captionPlate_ = &add();
        captionPlate_->setInteractive(false);
        // `nameField_` is still null here, so `extent` gives the panel alone and the caption
        // starts just below it.
        captionField_ = &addCaptionField(captionSize, extent().height() + captionTopMargin);
        // The name is placed from the caption's lower edge, so the caption needs its text first.
        captionField_->setHtml(caption);
        nameField_ = &addCaptionField(nameSize, captionField_->bounds().bottom() - captionOverlap);
    }
    captionField_->setHtml(caption);
    nameField_->setHtml(html);

    // White words would be lost on a white board.
    QPainterPath plate;
    plate.addRoundedRect((captionField_->bounds() | nameField_->bounds()).toRect(), 4, 4);
    captionPlate_->setGraphic(Drawing::filled(plate, colourOf(0x000000, 0.5)));
}

TextField& TileGroup::addCaptionField(int size, double y)
{
    auto& field = add<TextField>(TextFormat{.size = size, .colour = Qt::white, .margins = {2, 2, 2, 2}});
    field.setFilters({Glow{.colour = Qt::black, .blur = {6, 6}, .quality = Quality::Medium}});
    field.setY(rounded(y));
    return field;
}

void TileGroup::createBlurredBackground()
{
    if (panelAlpha_ >= 1)
        return;
    // Any earlier backing goes first, so calling this again leaves one, in the panel's present
    // size. Index 0 puts it beneath the panel.
    killBlurredBackground();
    const auto backing = std::make_shared<BlurredBackground>(panel_.bounds().size(), blurredBackgroundColour_);
    addChildAt(backing, 0);
    blurredBackground_ = backing.get();
}

void TileGroup::killBlurredBackground()
{
    // The pointer is cleared as the sprite is removed, so a second call does nothing.
    if (blurredBackground_)
        std::exchange(blurredBackground_, nullptr)->removeFromParent();
}

} // namespace voltara
