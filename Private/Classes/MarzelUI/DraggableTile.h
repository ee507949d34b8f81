#pragma once

#include "Private/Classes/MarzelUI/Events/DraggableTileEvent.h"
#include "Private/Classes/MarzelUI/Tile.h"

namespace voltara {

/// A tile that something is dragged out of: a picture of its own, or whatever its listener makes.
class DraggableTile : public Tile {
public:
    static constexpr double bgAlpha = 0.4;

    DraggableTile() : Tile(bgAlpha) {}

    /// From now on the start of a drag is only reported.
    void preventDefault() { prevented_ = true; }
    void setIcon(std::string_view iconClass) override;
    /// The class that the tile makes its drag pictures from.
    void setDraggableItem(std::string_view pictureClass) { pictureClass_ = pictureClass; }
    /// The picture for the next drag alone. It is left on the stage where it is dropped.
    void setDraggableItem(std::shared_ptr<Sprite> picture);

private:
    void tileMouseDown() override;
    void tileClicked() override;
    void watchDisabledPress();
    void detectStart(QPointF pressPoint);
    void startOwnDrag();
    void endOwnDrag();
    void stopWatching();
    void report(EventType<DraggableTileEvent> type);

    std::shared_ptr<Sprite> draggableItem_;
    std::string pictureClass_{defaultIcon};
    bool instantiatedByUser_ = false;
    bool prevented_ = false;
    bool pressMayClick_ = false;
    Subscription move_;
    Subscription release_;
};

} // namespace voltara
