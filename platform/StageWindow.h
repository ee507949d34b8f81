#pragma once

#include "platform/Stage.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

namespace voltara {

/// Shows a stage, scaled to fit, and gives it the mouse, the keyboard and the real time.
/// It sleeps unless the stage's clock is waiting for something.
class StageWindow : public QWindow {
public:
    StageWindow(Stage& stage, const QString& title);

protected:
    bool event(QEvent* event) override;

private:
    bool deliver(QEvent& event);
    bool deliverMouse(const QMouseEvent& event);
    void wake();
    bool wantsFrames() const;
    void setAlarm();
    void present();
    double stageScale() const;
    QPointF stageOrigin() const;

    Stage& stage_;
    QBackingStore store_{this};
    QElapsedTimer realTime_;
    QTimer alarm_;
    Milliseconds lastFrame_ = 0;
    bool wholeWindowStale_ = true;
    QBrush surround_;                        ///< As last painted.
    std::pair<int, quint64> lastKeyRelease_; ///< The key and the time.
};

} // namespace voltara
