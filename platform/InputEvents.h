#pragma once

#include "platform/Event.h"

#include <QPointF>
#include <QString>

namespace voltara {

struct MouseEvent : Event {
    static constexpr EventType<MouseEvent> DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> UP{"mouseUp"};
    /// Follows `UP` when the press and the release landed on the same sprite.
    static constexpr EventType<MouseEvent> CLICK{"click"};

    MouseEvent(EventType<MouseEvent> type, QPointF at) : Event(type), stagePosition(at) {}

    QPointF stagePosition;
};

/// A key press, sent to the sprite that has the focus.
struct KeyEvent : Event {
    static constexpr EventType<KeyEvent> DOWN{"keyDown"};

    explicit KeyEvent(int pressed, QString typed = {}, Qt::KeyboardModifiers held = {})
        : Event(DOWN), key(pressed), text(std::move(typed)), modifiers(held)
    {
    }

    int key; ///< A `Qt::Key`; `Qt::Key_unknown` for text that an input method composed.
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool repeated = false; ///< The key is being held down.
};

} // namespace voltara
