/*
 * Reads a small SVG into a plan, shows it as a Picture on the stage, and checks its painting,
 * mouse targets and animation. The drawing packs the special cases together: variants, an
 * inherited gradient, a rotated part, frame labels and a text field. A last test covers wrapping
 * and markup in TextField.
 */
#include "platform/Picture.h"

#include "platform/PictureReader.h"
#include "tests/support/Scene.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

constexpr auto svg = R"svg(
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
  <defs>
    <linearGradient id="stops"><stop offset="0" stop-color="#00f"/><stop offset="1" stop-color="#00f"/></linearGradient>
    <linearGradient id="blue" xlink:href="#stops"/>
    <g id="body"><rect data-variant="A" width="20" height="20"/><rect data-variant="B" width="60" height="20"/></g>
  </defs>
  <g data-class="box*" data-variants="A B" data-labels="shut=0! opening=1 open=31! closing=32 shut=40!"
     transform="translate(500 500)" fill="url(#blue)">
    <use xlink:href="#body" x="10"/>
    <g data-part="lid" transform="translate(100 50) rotate(90)" fill="#f00">
      <rect width="10" height="10" data-keys="1 x=0; 31 x=60 alpha=1; 40 alpha=0"/>
    </g>
    <rect data-part="flag" data-frames="open" y="100" width="10" height="10"/>
    <circle data-part="button" cx="200" cy="200" r="20" fill-opacity="0"/>
    <text data-field="title" data-box="0 300 90 40" font-size="16" text-anchor="end">Sample</text>
  </g>
</svg>)svg";

class Pictures : public testing::Test, public Scene {
protected:
    // Must stay above picture, which is built from it.
    const PicturePlan plan = readPicture(svg, "box*", "B");
    Picture& picture = stage.add<Picture>(plan);
};

TEST_F(Pictures, AVariantIsPaintedWithItsPartsInPlace)
{
    // Variant B spans 10 to 70 across, while A would end at 30, so a blue pixel at 65 proves the
    // choice. The group's own shift by 500 is not applied.
    EXPECT_EQ(screenshot().pixelColor(65, 10), QColor(Qt::blue));
    EXPECT_EQ(screenshot().pixelColor(5, 10), QColor(Qt::black));
    EXPECT_EQ(screenshot().pixelColor(95, 55), QColor(Qt::red));
    // Turned by 90 degrees about (100, 50), the lid's square extends to the left, from 90 to 100.
    EXPECT_EQ(picture.part("lid").stageBounds(), QRectF(90, 50, 10, 10));
    EXPECT_EQ(picture.field("title").stageBounds(), QRectF(0, 300, 90, 40));
    EXPECT_THAT(texts(), testing::IsEmpty());
    EXPECT_THROW(picture.part("handle"), std::invalid_argument);
}

TEST_F(Pictures, TheMouseHitsShapesEvenInvisibleOnes)
{
    EXPECT_EQ(stage.targetAt({15, 10}), &picture);
    EXPECT_EQ(stage.targetAt({95, 55}), &picture.part("lid"));
    EXPECT_EQ(stage.targetAt({200, 200}), &picture.part("button"));
    // Inside the box round the circle but outside the circle itself: 17 pixels off both ways is
    // about 24 from the centre, and the radius is 20.
    EXPECT_EQ(stage.targetAt({183, 183}), nullptr);
}

TEST_F(Pictures, FramesPlayByTheClockToTheirStop)
{
    picture.gotoAndPlay("opening", clock);
    clock.step(500);
    EXPECT_EQ(picture.currentLabel(), "opening");
    // Half a second is 15 frames, from frame 1 to 16, halfway to x = 60 at frame 31. The lid's x
    // axis points down the stage, so its top goes from 50 to 80.
    EXPECT_EQ(picture.part("lid").stageBounds().top(), 80);
    EXPECT_FALSE(picture.part("flag").isShowing());

    // Far longer than the animation, yet it stays at "open" and does not run on into "closing", as
    // the exclamation mark in the labels makes a frame a stop.
    clock.step(60'000);
    EXPECT_EQ(picture.currentLabel(), "open");
    EXPECT_TRUE(picture.part("flag").isShowing());
    EXPECT_TRUE(isIdle());
}

TEST_F(Pictures, OneMayRemoveItselfWhenItsAnimationEnds)
{
    picture.listen(Picture::FRAME_ENTERED, [this] {
        if (picture.currentLabel() == "shut")
            picture.removeFromParent();
    });
    picture.gotoAndPlay("closing", clock);
    wait(1000);
    EXPECT_TRUE(stage.children().empty());
    EXPECT_TRUE(isIdle());
}

TEST(Text, WrapsInItsBoxAndCountsMarkupSizesInPixels)
{
    TextField field({.size = 10, .lineHeight = 9, .wordWrap = true}, "Three position, double pole\nswitch");
    EXPECT_EQ(field.lineCount(), 2);
    // The first line no longer fits in 89 pixels and breaks in two, which makes three lines of 9
    // pixels, 27 in all.
    field.setBox({89, 0});
    EXPECT_EQ(field.lineCount(), 3);
    EXPECT_NEAR(field.height(), 27, 2);

    TextField rich({.size = 24});
    rich.setHtml("<font size='12'>R&amp;D  x</font>");
    // The size in the markup replaces the 24 of the format, the entity becomes one character, and
    // both spaces count.
    EXPECT_NEAR(rich.width(), TextField({.size = 12}, "R&D  x").width(), 0.1);
}

} // namespace
} // namespace voltara
