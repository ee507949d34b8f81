/*
 * Sends key events with chosen timestamps to a window and records which presses the stage reports
 * as repeats.
 */
#include "platform/StageWindow.h"
#include "tests/support/Scene.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gmock/gmock.h>

namespace voltara {
namespace {

TEST(HeldKeyTest, APressAtTheMomentOfItsReleaseIsARepeatEvenIfQtDoesNotSaySo)
{
    Scene scene;
    StageWindow window(scene.stage, {});
    std::vector<bool> repeated;
    scene.stage.listen(KeyEvent::DOWN, [&](const KeyEvent& key) { repeated.push_back(key.repeated); });
    const auto send = [&](QEvent::Type type, quint64 time) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
        key.setTimestamp(time);
        QCoreApplication::sendEvent(&window, &key);
    };
    // No event is marked as a repeat by Qt. The press at 760 shares its time with the release
    // before it and counts as one; the press at 850 comes 70 ms after its release and is new.
    send(QEvent::KeyPress, 100);
    send(QEvent::KeyRelease, 760);
    send(QEvent::KeyPress, 760);
    send(QEvent::KeyRelease, 780);
    send(QEvent::KeyPress, 850);
    EXPECT_EQ(repeated, std::vector({false, true, false}));
}

} // namespace
} // namespace voltara
