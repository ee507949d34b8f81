/*
 * Handles two kinds of drag: those begun with `start`, which follow the mouse on the stage, and
 * those that a tile runs itself and reports with `DraggableTileEvent`s. Both hide the root, show a
 * can and end in `drop`, which decides whether the item is trashed and sees that the interface
 * returns.
 */
#include "Private/Classes/MarzelUI/DragToTrash.h"

#include "Private/Classes/MarzelUI/MarzelUtils.h"
#include "platform/Stage.h"

#include <cmath>

namespace voltara {

DragToTrash::DragToTrash(Sprite& root, Clock& clock, std::function<void()> interfaceShown)
    : root_(root), clock_(clock), interfaceShown_(std::move(interfaceShown))
{
    root.swallow(DraggableTileEvent::ADD_TRASH_ICON);
    root.listen(DraggableTileEvent::ADD_TRASH_ICON, [this] { addTrashIcon(); });
    root.listen(DraggableTileEvent::MOVE, std::bind_front(&DragToTrash::dragTileMove, this), Phase::Capture);
    // Captured at the root, so that `trashed` is set before listeners further down read it.
    root.listen(DraggableTileEvent::UP, std::bind_front(&DragToTrash::dragTileUp, this), Phase::Capture);
}

DragToTrash::~DragToTrash()
{
    // The can is a child of the stage, not of the root, so it must be removed explicitly.
    killTrashIcon();
}

void DragToTrash::setDragPoint(QPointF point)
{
    dragPoint_ = QPointF(std::trunc(point.x()), std::trunc(point.y()));
}

void DragToTrash::start(std::shared_ptr<Sprite> item)
{
    Stage* stage = root_.stage();
    if (!stage)
        return;
    lastItem_ = item;
    drag_ = Drag{item, stage->on(MouseEvent::MOVE, [this] { trashableItemMoved(); }),
                 stage->on(MouseEvent::UP, [this](Event& release) { trashableItemUp(release); })};
    // The can goes onto the stage before the item, so that the item is drawn above it.
    addTrashIcon();
    placeItem(stage->addChild(std::move(item)));
}

void DragToTrash::placeItem(Sprite& item) const
{
    const QPointF mouse = root_.stage()->mousePosition();
    // The item hangs by the drag point: with the mouse at (200, 150) and the point at (30, 20) it
    // lies at (170, 130).
    if (dragPoint_)
        item.setPosition(mouse - *dragPoint_);
    else
        MarzelUtils::centreOn(item, mouse);
}

void DragToTrash::trashableItemMoved()
{
    // This copy keeps the item alive even if a listener ends the drag.
    const auto item = drag_->item;
    placeItem(*item);
    trashIcon_->reactTo(*item, spared_);
    root_.dispatch(TrashableItemEvent(TrashableItemEvent::MOVE, *item));
}

void DragToTrash::trashableItemUp(Event& release)
{
    release.stopImmediatePropagation();
    // The drag is over before listeners hear of it. The item stays on the stage here, trashed or
    // not.
    const auto item = std::exchange(drag_, std::nullopt)->item;
    const bool trashed = drop(*item);
    if (trashed)
        dragPoint_.reset();
    root_.dispatch(TrashableItemEvent(TrashableItemEvent::UP, *item, trashed));
}

void DragToTrash::dragTileMove(const DraggableTileEvent& event)
{
    if (trashIcon_)
        trashIcon_->reactTo(*event.item, spared_);
}

void DragToTrash::dragTileUp(DraggableTileEvent& event)
{
    event.trashed = drop(*event.item);
    // A picture that the tile made itself is taken off the stage. One that was supplied to the
    // tile stays.
    if (!event.instantiatedByUser)
        event.item->removeFromParent();
}

/// Says whether the can takes the item.
bool DragToTrash::drop(const Sprite& item)
{
    const bool trashed = trashIcon_ && trashIcon_->isUnder(item, spared_);
    if (trashed)
        trashIcon_->eatTrash([this] { focusInterface(); });
    else
        focusInterface();
    return trashed;
}

void DragToTrash::addTrashIcon()
{
    root_.setAlpha(0);
    // A can from an earlier drag may still be there, and only one is tracked.
    killTrashIcon();
    trashIcon_ = std::make_shared<TrashCan>(clock_);
    root_.stage()->addChild(trashIcon_);
}

void DragToTrash::killTrashIcon()
{
    if (trashIcon_)
        std::exchange(trashIcon_, nullptr)->removeFromParent();
}

void DragToTrash::focusInterface()
{
    root_.setAlpha(1);
    interfaceShown_();
    killTrashIcon();
}

} // namespace voltara
