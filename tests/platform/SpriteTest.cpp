/*
 * Tests how sprites pass on events, take the mouse and report their bounds, and how the clock
 * fires. The events fixture nests a small box in a larger one on the stage, and its listeners
 * write words into a shared list, whose order shows which ran and when. The clock is tested on a
 * scene of its own.
 */
#include "platform/Drawing.h"
#include "tests/support/Scene.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Sprite& addBox(Sprite& parent, const QRectF& box)
{
    auto& sprite = parent.add(Drawing::rectangle({{}, box.size()}, Qt::red));
    sprite.setPosition(box.topLeft());
    return sprite;
}

class Events : public testing::Test, public Scene {
protected:
    auto note(const std::string& word)
    {
        return [this, word] { heard.push_back(word); };
    }

    Sprite& outer = addBox(stage, {100, 100, 200, 200});
    Sprite& inner = addBox(outer, {50, 50, 20, 20});
    // The middle of the inner box, which lies from 150 to 170 on the stage: 100 for the outer box
    // plus 50 within it.
    const QPointF onInner{160, 160};
    std::vector<std::string> heard;
};

TEST_F(Events, TravelDownToTheTargetAndBackUp)
{
    // The listeners are added in a mixed order, so the phase must decide between the objects on
    // the path. Only on one and the same object does the order of adding count.
    stage.listen(MouseEvent::DOWN, note("stage up"));
    stage.listen(MouseEvent::DOWN, note("stage down"), Phase::Capture);
    outer.listen(MouseEvent::DOWN, note("outer up"));
    outer.listen(MouseEvent::DOWN, note("outer down"), Phase::Capture);
    inner.listen(MouseEvent::DOWN, note("first"));
    inner.listen(MouseEvent::DOWN, note("second"));
    click(onInner);
    EXPECT_THAT(heard, ElementsAre("stage down", "outer down", "first", "second", "outer up", "stage up"));
}

TEST_F(Events, StopAfterAnObjectOrAtOnce)
{
    // Swallowing a press still lets later listeners on the same sprite hear it, but not the
    // parent. Stopping the release at once silences those listeners as well, so one word is left
    // of four.
    inner.swallow(MouseEvent::DOWN);
    inner.listen(MouseEvent::UP, [](MouseEvent& event) { event.stopImmediatePropagation(); });
    for (const auto type : {MouseEvent::DOWN, MouseEvent::UP}) {
        inner.listen(type, note(std::string(type.name)));
        outer.listen(type, note("outer"));
    }
    click(onInner);
    EXPECT_THAT(heard, ElementsAre("mouseDown"));
}

TEST_F(Events, AHandlerMayRemoveAnyListenerAndAnySprite)
{
    Subscription own;
    Subscription other;
    own = inner.on(MouseEvent::DOWN, [&, word = std::string("still here, with its captures")] {
        // The handler drops its own subscription while it runs and then uses a captured string, so
        // its captures must outlive the call. The stage still hears the press, although the target
        // has left the tree by then.
        own.reset();
        other.reset();
        stage.removeChildren();
        heard.push_back(word);
    });
    other = inner.on(MouseEvent::DOWN, note("removed"));
    stage.listen(MouseEvent::DOWN, note("stage"));
    click(onInner);
    EXPECT_THAT(heard, ElementsAre("still here, with its captures", "stage"));
}

TEST_F(Events, TheMouseFindsWhatIsShownAndTakesIt)
{
    inner.setAlpha(0);
    EXPECT_EQ(stage.targetAt(onInner), &inner);
    outer.setMouseChildren(false);
    EXPECT_EQ(stage.targetAt(onInner), &outer);
    outer.setMouseChildren(true);
    // The outer box no longer takes the mouse itself but its child still does, so its bare corner
    // at (110, 110) has no target.
    outer.setMouseEnabled(false);
    EXPECT_EQ(stage.targetAt(onInner), &inner);
    EXPECT_EQ(stage.targetAt({110, 110}), nullptr);
    outer.setRotation(90);
    // A quarter turn about (100, 100) carries the inner box to 30 to 50 across and 150 to 170
    // down. The mask below ends at 40 in the outer box's own coordinates, short of the child at
    // 50.
    EXPECT_EQ(stage.targetAt({40, 160}), &inner);
    outer.setMask(QRectF(0, 0, 40, 40));
    EXPECT_EQ(stage.targetAt({40, 160}), nullptr);
}

TEST_F(Events, AGestureAlwaysEndsExactlyOnce)
{
    for (const auto type : {MouseEvent::DOWN, MouseEvent::UP, MouseEvent::CLICK})
        stage.listen(type, note(std::string(type.name)));

    press(onInner);
    // A second press during a gesture is ignored. Losing the focus ends the gesture with a release
    // but no click, and the real release then has nothing left to end.
    press({110, 110});
    stage.loseFocus();
    release();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("mouseDown", "mouseUp"));

    drag(onInner, {-50, 5000});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("mouseDown", "mouseUp"));
    // The position is held within the stage, whose last row is 767.
    EXPECT_EQ(stage.mousePosition(), QPointF(0, 767));

    click(onInner);
    EXPECT_THAT(heard, ElementsAre("mouseDown", "mouseUp", "click"));
}

TEST_F(Events, StandingStillIsNoMove)
{
    press(onInner);
    stage.listen(MouseEvent::MOVE, note("move"));
    moveTo(onInner + QPointF(0.5, 0));
    release();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Events, BoundsCountHiddenChildrenAndFollowRotation)
{
    inner.setPosition(250, 0);
    inner.setVisible(false);
    EXPECT_EQ(outer.stageBounds(), QRectF(100, 100, 270, 200));
    outer.setRotation(180 + 90);
    EXPECT_EQ(outer.rotation(), -90);
    // At -90 degrees the child's distance of 250 to the right becomes 250 upwards: 100 - 250 - 20
    // = -170.
    EXPECT_EQ(inner.stageBounds(), QRectF(100, -170, 20, 20));
}

TEST(Clock, FiresTimersInOrderAcrossAJumpAndThenSleeps)
{
    Scene scene;
    Clock& clock = scene.clock;
    std::vector<Milliseconds> fired;
    Subscription ticking = clock.every(40, [&] { fired.push_back(clock.now()); });
    const Subscription stopping = clock.after(100, [&] { ticking.reset(); });
    Subscription framing = clock.onFrame([&] {
        fired.push_back(clock.now());
        framing.reset();
    });
    EXPECT_FALSE(scene.isIdle());
    clock.step(1000);
    // One jump of 1000 still fires the timers at their own times, and now() gives that time to
    // each. The timer at 100 cancels the ticking before 120, and the frame handler runs once, at
    // the end of the jump.
    EXPECT_THAT(fired, ElementsAre(40, 80, 1000));
    EXPECT_TRUE(scene.isIdle());
}

} // namespace
} // namespace voltara
