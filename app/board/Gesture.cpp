/*
 * Holds one pair of listeners, for the moves and for the release, which a new gesture replaces and
 * the release drops.
 */
#include "app/board/Gesture.h"

#include "Private/Classes/MarzelUI/Events/TrashableItemEvent.h"
#include "Private/Classes/MarzelUI/MarzelUI.h"

namespace voltara {

void Gesture::followMouse(Stage& stage, std::function<void(QPointF)> moved, std::function<void()> released)
{
    move_ = stage.on(MouseEvent::MOVE, [moved = std::move(moved)](MouseEvent& event) { moved(event.stagePosition); });
    release_ = stage.on(MouseEvent::UP, [this, released = std::move(released)] {
        // Before the report, so that a gesture begun by `released` is not dropped again by this
        // call.
        abandon();
        released();
    });
}

void Gesture::carry(MarzelUI& root, Sprite& item, QPointF dragPoint, std::function<void()> moved,
                    std::function<void(bool)> released)
{
    move_ = root.on(TrashableItemEvent::MOVE, std::move(moved));
    release_ = root.on(TrashableItemEvent::UP, [this, released = std::move(released)](TrashableItemEvent& event) {
        abandon();
        released(event.trashed);
    });
    // The listeners are in place by now, so they hear whatever the root sends from here on.
    root.setTrashableItemDragPoint(dragPoint);
    root.setTrashableItem(item.shared_from_this());
}

void Gesture::abandon()
{
    move_.reset();
    release_.reset();
}

} // namespace voltara
