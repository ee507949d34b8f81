#pragma once

#include "Private/Classes/MarzelUI/Events/GroupEvent.h"
#include "Private/Classes/MarzelUI/SelectableTiles.h"

namespace voltara {

/// The opaque rectangle that keeps the board from showing through a translucent panel.
class BlurredBackground : public Sprite {
public:
    BlurredBackground(QSizeF size, QRgb bgColour);
};

/// Tiles in rows on one shared panel. It only ever grows.
class TileGroup : public MenuItem {
public:
    /// Null stands for an empty slot.
    using Row = std::vector<Tile*>;

    TileGroup();

    /// Adds to the last row. A `CheckboxTile` is ignored.
    void addItem(const std::shared_ptr<Tile>& tile);
    void addSpace();
    void addRow();
    const std::vector<Row>& getRowsList() const { return rows_; }
    QSizeF extent() const override;

    /// Applies to the tiles that are added afterwards.
    void setRadioGroup(bool radioGroup) { radioGroup_ = radioGroup; }
    bool isRadioGroup() const { return radioGroup_; }
    /// Sends no event.
    void selectRadioTile(RadioTile& tile);

    /// Shows the name of a document, under a caption, below the panel.
    void setFilename(const QString& html);

    /// Shows at the next `createBlurredBackground`.
    void setBlurredBackgroundColour(QRgb colour) { blurredBackgroundColour_ = colour; }
    /// Only a group with a draggable tile is translucent, and gets one.
    void createBlurredBackground();
    void killBlurredBackground();

private:
    void applyColour(QRgb colour) override;
    void listenTo(Tile& tile);
    void deselectAllBut(const Tile& chosen);
    void addSlot(Tile* tile);
    void layOut();
    void updatePanel();
    void drawDividers();
    void alignIcons();
    TextField& addCaptionField(int size, double y);

    TileBackground& panel_;
    Sprite& dividers_;
    BlurredBackground* blurredBackground_ = nullptr;
    Sprite* captionPlate_ = nullptr;
    TextField* captionField_ = nullptr;
    TextField* nameField_ = nullptr;
    std::vector<Row> rows_{1};
    std::size_t columns_ = 0;
    double panelAlpha_ = 1;
    QRgb blurredBackgroundColour_ = 0xFFFFFF;
    bool radioGroup_ = false;
    std::vector<Subscription> listeners_;
};

} // namespace voltara
