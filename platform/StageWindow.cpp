#include "platform/StageWindow.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace voltara {

StageWindow::StageWindow(Stage& stage, const QString& title) : stage_(stage)
{
    const QSize room = screen()->availableSize();
    const bool fits = room.boundedTo(Stage::size) == Stage::size;
    setTitle(title);
    setMinimumSize((Stage::size / 4).boundedTo(room));
    resize(fits ? Stage::size : Stage::size.scaled(room, Qt::KeepAspectRatio));

    // Qt would drop all but the last of the moves that wait, and after a hiccup a quick drag would lose its way.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);

    realTime_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &StageWindow::wake);
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Resize:
        wholeWindowStale_ = true;
        break;
    case QEvent::InputMethodQuery:
        // Dead keys and input methods compose text only for a window that asks for it.
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, true);
        return true;
    default:
        if (!deliver(*event))
            return QWindow::event(event);
    }
    alarm_.start(0); // Paints once, when the events that wait have been dealt with.
    return true;
}

bool StageWindow::deliver(QEvent& event)
{
    const auto catchUp = [this]() -> Stage& {
        stage_.clock().advanceTo(realTime_.elapsed());
        return stage_;
    };
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        catchUp();
        return deliverMouse(static_cast<QMouseEvent&>(event));
    case QEvent::KeyPress: {
        const auto& key = static_cast<QKeyEvent&>(event);
        KeyEvent press(key.key(), key.text(), key.modifiers());
        // Under X11 Qt misses one repeat in five, but each comes with a release that has the same timestamp.
        press.repeated = key.isAutoRepeat() || lastKeyRelease_ == std::pair(key.key(), key.timestamp());
        catchUp().pressKey(press);
        return true;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<QKeyEvent&>(event);
        lastKeyRelease_ = {key.key(), key.timestamp()};
        return false;
    }
    case QEvent::InputMethod:
        catchUp().pressKey(KeyEvent(Qt::Key_unknown, static_cast<QInputMethodEvent&>(event).commitString()));
        return true;
    case QEvent::FocusOut:
        catchUp().loseFocus();
        return true;
    default:
        return false;
    }
}

bool StageWindow::deliverMouse(const QMouseEvent& event)
{
    const QPointF position = (event.position() * devicePixelRatio() - stageOrigin()) / stageScale();
    if (event.type() == QEvent::MouseMove) {
        if (!event.buttons().testFlag(Qt::LeftButton))
            stage_.loseFocus(); // Whoever took the pointer from us kept the release too.
        stage_.moveMouse(position);
    } else if (event.button() != Qt::LeftButton) {
        return false;
    } else if (event.type() == QEvent::MouseButtonRelease) {
        stage_.releaseMouse(position);
    } else if (QRectF({}, Stage::size).contains(position)) {
        if (!isActive())
            requestActivate();
        stage_.pressMouse(position);
    }
    return true;
}

void StageWindow::wake()
{
    Clock& clock = stage_.clock();
    clock.advanceTo(realTime_.elapsed());
    if (wantsFrames() && clock.now() >= lastFrame_ + Clock::frameInterval) {
        lastFrame_ = clock.now();
        clock.step(0);
        clock.advanceTo(clock.now()); // What the frame put off until "soon" belongs to the same picture.
    }
    present();
    setAlarm();
}

/// Frames begin once the stage has been shown.
bool StageWindow::wantsFrames() const
{
    return store_.size().isValid() && stage_.clock().wantsFrames();
}

/// For the next frame or timer, if there is one.
void StageWindow::setAlarm()
{
    std::optional<Milliseconds> next = stage_.clock().nextTimer();
    if (const Milliseconds frame = lastFrame_ + Clock::frameInterval; wantsFrames())
        next = std::min(next.value_or(frame), frame);
    if (next)
        alarm_.start(int(std::max<Milliseconds>(*next - realTime_.elapsed(), 0)));
    else
        alarm_.stop();
}

void StageWindow::present()
{
    if (!isExposed())
        return;
    Compositor& compositor = stage_.compositor();
    compositor.setScale(stageScale());
    const QTransform toWindow = QTransform::fromTranslate(stageOrigin().x(), stageOrigin().y()) *
                                QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    QRegion changed;
    for (const QRect& area : compositor.render())
        changed += toWindow.mapRect(QRectF(area)).toAlignedRect();
    const QRect window({}, size());
    const bool newSurround = surround_ != stage_.surround();
    surround_ = stage_.surround();
    if (std::exchange(wholeWindowStale_, false) || store_.size() != size() || newSurround) {
        store_.resize(size());
        changed = window;
    }
    changed &= window;
    if (changed.isEmpty())
        return;

    store_.beginPaint(changed);
    QPainter painter(store_.paintDevice());
    painter.setClipRegion(changed);
    QBrush surround = surround_;
    surround.setTransform(QTransform::fromScale(stageScale(), stageScale()) * toWindow);
    painter.fillRect(window, surround);
    painter.setTransform(toWindow);
    painter.drawImage(0, 0, compositor.image());
    painter.end();
    store_.endPaint();
    store_.flush(changed);
}

/// Device pixels for each pixel of the stage.
double StageWindow::stageScale() const
{
    return std::min(double(width()) / Stage::size.width(), double(height()) / Stage::size.height()) *
           devicePixelRatio();
}

/// In whole device pixels, so that the stage's image is copied and not resampled.
QPointF StageWindow::stageOrigin() const
{
    const QSizeF spare = QSizeF(size()) * devicePixelRatio() - QSizeF(Stage::size) * stageScale();
    return QPoint(int(spare.width() / 2), int(spare.height() / 2));
}

} // namespace voltara
