#pragma once

#include "Private/Classes/MarzelUI/Events/DraggableTileEvent.h"
#include "Private/Classes/MarzelUI/Events/TrashableItemEvent.h"
#include "Private/Classes/MarzelUI/TrashCan.h"

namespace voltara {

/// Runs drags for the root: it hides the interface, shows the trash can and says whether the item was dropped on it.
class DragToTrash {
public:
    /// `interfaceShown` is called each time that the root comes back into view.
    DragToTrash(Sprite& root, Clock& clock, std::function<void()> interfaceShown);
    ~DragToTrash();

    void setDragPoint(QPointF point);
    /// The can takes nothing for lying over this area, which it reaches over a little.
    void spare(QRectF area) { spared_ = area; }
    /// Does nothing unless the root is on a stage.
    void start(std::shared_ptr<Sprite> item);
    /// The item of the present or last drag, for as long as it exists.
    Sprite* item() const { return lastItem_.lock().get(); }

private:
    struct Drag {
        std::shared_ptr<Sprite> item;
        Subscription move, release;
    };

    void placeItem(Sprite& item) const;
    void trashableItemMoved();
    void trashableItemUp(Event& release);
    void dragTileMove(const DraggableTileEvent& event);
    void dragTileUp(DraggableTileEvent& event);
    bool drop(const Sprite& item);
    void addTrashIcon();
    void killTrashIcon();
    void focusInterface();

    Sprite& root_;
    Clock& clock_;
    std::function<void()> interfaceShown_;
    std::optional<QPointF> dragPoint_;
    QRectF spared_;
    std::optional<Drag> drag_;
    std::weak_ptr<Sprite> lastItem_;
    std::shared_ptr<TrashCan> trashIcon_;
};

} // namespace voltara
