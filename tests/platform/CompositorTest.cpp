/*
 * Tests the compositor by the pixels and regions that it paints. The fixture lays a grey ground
 * over the whole stage, and the tests put squares on it and compare brightness with that ground.
 * The last test checks painting in patches against painting afresh, over a long random run of
 * changes to a tree of sprites.
 */
#include "platform/Drawing.h"
#include "platform/TextField.h"
#include "tests/support/Scene.h"

#include <gmock/gmock.h>

#include <random>

namespace voltara {
namespace {

class Painting : public testing::Test, public Scene {
protected:
    Painting() { stage.add(Drawing::rectangle({{}, Stage::size}, Qt::gray)); }

    Sprite& addSquare(const QColor& colour = Qt::blue)
    {
        // Covers the pixels 100 to 139 both ways, which the coordinates in the tests below rely
        // on.
        auto& square = stage.add(Drawing::rectangle({0, 0, 40, 40}, colour));
        square.setPosition(100, 100);
        return square;
    }

    int brightnessAt(int x, int y) { return qGray(screenshot().pixel(x, y)); }

    const int background = qGray(QColor(Qt::gray).rgb());
};

TEST_F(Painting, OnlyWhatChangedIsPaintedAgain)
{
    Sprite& square = addSquare();
    // Paints what is still pending, so that render() afterwards reports only the moves made here.
    // Setting the same position again must leave nothing to paint.
    screenshot();
    square.setPosition(100, 100);
    EXPECT_TRUE(stage.compositor().render().isEmpty());
    square.setPosition(500, 300);
    EXPECT_EQ(stage.compositor().render(), QRegion(100, 100, 40, 40) + QRect(500, 300, 40, 40));
}

TEST_F(Painting, EdgesStaySharpAtAnyScale)
{
    addSquare(Qt::white);
    stage.compositor().setScale(2.5);
    EXPECT_EQ(screenshot().size(), QSize(2560, 1920));
    // The left edge at 100 lands on 100 × 2.5 = 250, so pixel 249 is still pure ground and 250
    // pure white, with no blend between.
    EXPECT_EQ(brightnessAt(249, 300), background);
    EXPECT_EQ(brightnessAt(250, 300), 255);
}

TEST_F(Painting, EachFilterLightsOrDarkensWhereItShould)
{
    // A null point means that the filter has nothing to show on that side.
    struct Case {
        Filter filter;
        QPoint lighter, darker;
    };
    const QColor light = Qt::white;
    const QColor dark = Qt::black;
    const std::vector<Case> cases{{Glow{light, {8, 8}}, {98, 120}, {}},
                                  {Glow{dark, {8, 8}, 1, Quality::High, true}, {}, {101, 120}},
                                  {DropShadow{6, 90, dark, {2, 2}}, {}, {120, 143}},
                                  {InnerBevel{4, 45, light, dark, {2, 2}}, {120, 100}, {120, 139}}};
    // The square has the colour of the ground, so any difference in brightness comes from the
    // filter alone. Its centre and a point six rows above it must stay untouched.
    Sprite& square = addSquare(Qt::gray);
    for (const auto& [filter, lighter, darker] : cases) {
        square.setFilters({filter});
        EXPECT_TRUE(lighter.isNull() || brightnessAt(lighter.x(), lighter.y()) > background + 15) << filter.index();
        EXPECT_TRUE(darker.isNull() || brightnessAt(darker.x(), darker.y()) < background - 15) << filter.index();
        EXPECT_EQ(brightnessAt(120, 120), background) << filter.index();
        EXPECT_EQ(brightnessAt(120, 94), background) << filter.index();
    }

    addSquare(Qt::black).setFilters({Blur{{8, 8}}});
    // The grey square still wears its bevel, which would show through the blurred edge.
    square.setVisible(false);
    // The blur is symmetric about the edge between 99 and 100: if black covers 40% of one pixel,
    // it covers 60% of the other, and the two brightnesses add up to one whole ground.
    EXPECT_NEAR(brightnessAt(99, 120) + brightnessAt(100, 120), background, 3);
    EXPECT_LT(brightnessAt(98, 120), background - 15);
}

TEST_F(Painting, PaintingTheChangesGivesTheSameImageAsPaintingAfresh)
{
    std::mt19937 random(7);
    const auto upTo = [&](std::size_t count) { return int(random() % count); };
    std::vector<std::shared_ptr<Sprite>> sprites{std::make_shared<TextField>(TextFormat{.size = 30}, "Text")};
    for (int i = 0; i < 12; ++i)
        sprites.push_back(std::make_shared<Sprite>(Drawing::rectangle({0, 0, 50, 30}, QColor::fromRgba(random()))));

    for (int step = 0; step < 1500; ++step) {
        const std::size_t index = upTo(sprites.size());
        Sprite& sprite = *sprites[index];
        const std::array<std::function<void()>, 10> changes{
            [&] { stage.addChild(sprites[index]).setPosition(upTo(300), upTo(300)); },
            [&] { (index == 0 ? stage : *sprites[upTo(index)]).addChild(sprites[index]); },
            [&] { sprite.removeFromParent(); },
            [&] { sprite.setPosition(upTo(200) / 3.0, upTo(200) / 3.0); },
            [&] { sprite.setRotation(upTo(8) * 45); },
            [&] { sprite.setVisible(upTo(4) > 0); },
            [&] { sprite.setAlpha(upTo(4) / 2.0); },
            [&] { sprite.setCacheAsBitmap(upTo(3) == 0); },
            [&] { sprite.setMask(upTo(3) == 0 ? std::optional(QRectF(5, 5, 60, 60)) : std::nullopt); },
            [&] {
                sprite.setFilters(upTo(3) == 0 ? Filters{Glow{Qt::black, {6, 6}}} : Filters{});
            }};
        changes[upTo(changes.size())]();
        // Painting only now and then lets several changes pile up into one patch.
        if (upTo(3) == 0)
            screenshot();
        if (step % 50 == 0) {
            const QImage patched = screenshot().copy();
            // Changing the scale and coming back forces a full repaint at the scale of the patched
            // image, which was copied so that this painting cannot alter it.
            for (const double scale : {0.25, 1.0}) {
                stage.compositor().setScale(scale);
                screenshot();
            }
            ASSERT_EQ(patched, screenshot()) << "at step " << step;
        }
    }
}

} // namespace
} // namespace voltara
