#pragma once

#include "platform/Clock.h"
#include "platform/Compositor.h"
#include "platform/InputEvents.h"
#include "platform/Sprite.h"

#include <QBrush>

namespace voltara {

/// The root of the display tree. It is given its input, by a window or by a test, and sends it on as events.
/// Every press is followed by exactly one release.
class Stage : public Sprite {
public:
    static constexpr QSize size{1024, 768};

    explicit Stage(Clock& clock) : clock_(clock), compositor_(*this, size) {}

    Stage* stage() override { return this; }
    Clock& clock() const { return clock_; }
    Compositor& compositor() { return compositor_; }

    /// In whole pixels, and always within the stage.
    QPointF mousePosition() const { return mouse_; }
    bool isMouseDown() const { return mouseDown_; }

    void pressMouse(QPointF position);
    void moveMouse(QPointF position);
    void releaseMouse(QPointF position);
    /// Ends the gesture under way, if any, with a release that is no click.
    void loseFocus();

    /// What a window shows beside the stage where its shape is not the stage's: a brush in the stage's coordinates.
    const QBrush& surround() const { return surround_; }
    void setSurround(QBrush surround) { surround_ = std::move(surround); }

    /// Keys go to this sprite while it is on the stage, and else to the stage.
    void setFocus(Sprite& sprite) { focus_ = sprite.weak_from_this(); }
    void pressKey(KeyEvent event);

private:
    Sprite& targetUnderMouse();
    Sprite& orStage(const std::weak_ptr<Sprite>& sprite);

    Clock& clock_;
    Compositor compositor_;
    QPointF mouse_;
    bool mouseDown_ = false;
    std::weak_ptr<Sprite> pressed_;
    std::weak_ptr<Sprite> focus_;
    QBrush surround_{QColor(0x15191c)};
};

} // namespace voltara
