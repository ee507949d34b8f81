/*
 * Drives a scroll box with presses, moves and releases of the pointer and checks where its page,
 * track and thumb end up. The fixture adds an empty box to the stage; each test then gives it a
 * page of a chosen height and drags.
 */
#include "Private/Classes/CustomComponents/VerticalScrollBox.h"

#include "platform/Drawing.h"
#include "tests/support/Scene.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

struct VerticalScrollBoxTest : testing::Test, Scene {
    static SharedGraphic page(double height) { return Drawing::rectangle({0, 0, 500, height}, Qt::red); }
    void show(double height) { box.setSource(std::make_shared<Sprite>(page(height))); }

    VerticalScrollBox& box = stage.add<VerticalScrollBox>();
    const Sprite& track = *box.children()[0];
    const Sprite& thumb = *box.children()[1];
};

TEST_F(VerticalScrollBoxTest, FollowsADragWithinItsRangeAndShowsTheIndicatorMeanwhile)
{
    box.setY(200);
    box.setScrollThumbOffsets({.topOffset = 12, .heightIncrease = 40});
    show(1080.7);
    EXPECT_FALSE(thumb.visible());

    press({550, 750}); // Beside the page.
    EXPECT_TRUE(thumb.visible() && track.visible());
    EXPECT_EQ(track.bounds(), QRectF(599, 1, 12, 559));
    EXPECT_EQ(thumb.bounds(), QRectF(601, 14, 8, 80));
    moveTo({550, 720});
    EXPECT_EQ(box.content()->y(), -30);
    // The page has moved up by 30, but nothing of it may be painted above the box's top at 200.
    EXPECT_NE(screenshot().pixelColor(10, 199), QColor(Qt::red));
    EXPECT_EQ(screenshot().pixelColor(10, 200), QColor(Qt::red));
    moveTo({900, 50});
    // The view is 561 high, so a page of 1080.7 leaves 519.7 to scroll, which is cut down to 519.
    EXPECT_EQ(box.verticalScrollPosition(), 519);
    EXPECT_EQ(thumb.y(), 479);
    release();
    moveTo({550, 700});
    EXPECT_EQ(box.verticalScrollPosition(), 519);
    EXPECT_FALSE(thumb.visible() || track.visible());
}

TEST_F(VerticalScrollBoxTest, ANewSourceStartsAtTheTopAndCanBeMeasuredAgain)
{
    show(1080);
    drag({10, 500}, {10, 100});
    // Shorter than the view, so the second drag has nowhere to go.
    show(540);
    drag({10, 500}, {10, 100});
    EXPECT_EQ(box.children().size(), 3);
    EXPECT_EQ(box.verticalScrollPosition(), 0);
    EXPECT_EQ(thumb.y(), 2);

    box.content()->setGraphic(page(661));
    box.updateSourceHeight();
    EXPECT_EQ(box.maxVerticalScrollPosition(), 100);
}

} // namespace
} // namespace voltara
