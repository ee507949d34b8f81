/*
 * Tells a click from a drag and reports both. A press on an enabled tile watches the mouse until
 * it is released or has moved far enough. Then the tile either announces the move and leaves the
 * rest to its listeners, or drags a picture across the stage itself. `move_` and `release_` are
 * reused for each stage, so the old pair is dropped before the next begins.
 */
#include "Private/Classes/MarzelUI/DraggableTile.h"

#include "platform/Stage.h"

#include <cmath>

namespace voltara {
namespace {

constexpr double moveTolerance = 2;

} // namespace

void DraggableTile::setIcon(std::string_view iconClass)
{
    Tile::setIcon(iconClass);
    setDraggableItem(iconClass);
}

void DraggableTile::setDraggableItem(std::shared_ptr<Sprite> picture)
{
    // Null makes the tile build its own picture when a drag starts.
    instantiatedByUser_ = picture != nullptr;
    draggableItem_ = std::move(picture);
}

void DraggableTile::tileMouseDown()
{
    // Fixed at the press: a tile that is enabled only afterwards does not click on this release.
    pressMayClick_ = enabled();
    if (!enabled())
        return watchDisabledPress();
    const QPointF pressPoint = fromStage(stage()->mousePosition());
    move_ = stage()->on(MouseEvent::MOVE, [this, pressPoint] { detectStart(pressPoint); });
    release_ = stage()->on(MouseEvent::UP, [this] { stopWatching(); });
    report(DraggableTileEvent::DOWN);
}

void DraggableTile::tileClicked()
{
    if (pressMayClick_)
        Tile::tileClicked();
}

void DraggableTile::watchDisabledPress()
{
    move_ = stage()->on(MouseEvent::MOVE, [this] {
        // Reports the first move only. The release still sends `DISABLED_CLICK`, even after a
        // move.
        move_.reset();
        report(DraggableTileEvent::DISABLED_START_MOVE);
    });
    release_ = stage()->on(MouseEvent::UP, [this] {
        stopWatching();
        send(TileEvent::DISABLED_CLICK);
    });
}

void DraggableTile::detectStart(QPointF pressPoint)
{
    const QPointF moved = fromStage(stage()->mousePosition()) - pressPoint;
    // Measured in the tile's own coordinates, on each axis apart: a move of exactly 2 may still be
    // a click, while 2.5 on either axis starts a drag.
    if (std::abs(moved.x()) <= moveTolerance && std::abs(moved.y()) <= moveTolerance)
        return;
    pressMayClick_ = false;
    stopWatching();
    if (prevented_)
        report(DraggableTileEvent::START_MOVE);
    else
        startOwnDrag();
}

void DraggableTile::startOwnDrag()
{
    if (!draggableItem_)
        draggableItem_ = std::make_shared<Sprite>(iconGraphic(pictureClass_));
    MarzelUtils::centreOn(*draggableItem_, stage()->mousePosition());
    draggableItem_->setFilters({Glow{.colour = Qt::black, .blur = {20, 20}, .quality = Quality::High}});
    move_ = stage()->on(MouseEvent::MOVE, [this](MouseEvent& event) {
        MarzelUtils::centreOn(*draggableItem_, event.stagePosition);
        report(DraggableTileEvent::MOVE);
    });
    release_ = stage()->on(MouseEvent::UP, [this] { endOwnDrag(); });
    // Sent before the picture joins the stage, so that a can added in response lies beneath it.
    dispatch(Event(DraggableTileEvent::ADD_TRASH_ICON));
    stage()->addChild(draggableItem_);
}

void DraggableTile::endOwnDrag()
{
    stopWatching();
    // Listeners get a bare pointer to the picture, so the tile lets go of it only after the
    // report. The next drag then builds a new picture, unless one is supplied first.
    report(DraggableTileEvent::UP);
    draggableItem_ = nullptr;
    instantiatedByUser_ = false;
}

void DraggableTile::stopWatching()
{
    move_.reset();
    release_.reset();
}

void DraggableTile::report(EventType<DraggableTileEvent> type)
{
    DraggableTileEvent event(type);
    event.id = id();
    // Null as long as there is no picture, as on a first press with none supplied.
    event.item = draggableItem_.get();
    event.instantiatedByUser = instantiatedByUser_;
    dispatch(event);
}

} // namespace voltara
