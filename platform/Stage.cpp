/*
 * Turns pointer positions and keys into events for sprites. Press and release settle the position
 * first, so a changed one is announced by MOVE before DOWN or UP. While the button is held, MOVE
 * goes to the pressed sprite, but UP goes to whatever lies under the mouse. A pressed or focused
 * sprite that has died or left the stage is replaced by the stage.
 */
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace voltara {

void Stage::pressMouse(QPointF position)
{
    if (mouseDown_)
        return;
    moveMouse(position);
    mouseDown_ = true;
    Sprite& target = targetUnderMouse();
    pressed_ = target.weak_from_this();
    target.dispatch(MouseEvent(MouseEvent::DOWN, mouse_));
}

void Stage::moveMouse(QPointF position)
{
    const QPointF held(std::clamp(std::floor(position.x()), 0.0, size.width() - 1.0),
                       std::clamp(std::floor(position.y()), 0.0, size.height() - 1.0));
    // Window systems repeat a position now and then, and that must not turn a click into a drag.
    if (std::exchange(mouse_, held) != held)
        (mouseDown_ ? orStage(pressed_) : targetUnderMouse()).dispatch(MouseEvent(MouseEvent::MOVE, mouse_));
}

void Stage::releaseMouse(QPointF position)
{
    if (!mouseDown_)
        return;
    moveMouse(position);
    mouseDown_ = false;
    // Taken before UP is dispatched, whose handlers may start another press. After loseFocus() it
    // is null and matches no target, so no CLICK follows.
    const auto pressed = std::exchange(pressed_, {}).lock();
    Sprite& target = targetUnderMouse();
    const bool clicked = &target == pressed.get();
    target.dispatch(MouseEvent(MouseEvent::UP, mouse_));
    if (clicked && pressed->stage())
        pressed->dispatch(MouseEvent(MouseEvent::CLICK, mouse_));
}

void Stage::loseFocus()
{
    pressed_.reset();
    releaseMouse(mouse_);
}

void Stage::pressKey(KeyEvent event)
{
    orStage(focus_).dispatch(event);
}

Sprite& Stage::targetUnderMouse()
{
    Sprite* target = targetAt(mouse_);
    return target ? *target : *this;
}

Sprite& Stage::orStage(const std::weak_ptr<Sprite>& sprite)
{
    const auto alive = sprite.lock();
    return alive && alive->stage() ? *alive : *this;
}

} // namespace voltara
