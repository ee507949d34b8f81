/*
 * Checks how a group lays out its cells, draws the dividers between them, keeps one radio tile
 * selected and shows a file name. Groups are built with groupOf or on the stage, and the results
 * are read from positions, pixels and recorded events. Cells are 97 pixels wide with gaps of 6, so
 * neighbours start 103 apart.
 */
#include "tests/Private/Classes/MarzelUI/ToolkitTest.h"

namespace voltara {
namespace {

using TileGroupTest = ToolkitTest;

TEST_F(TileGroupTest, LaysTilesOnTheGridAndNudgesTheOuterIconsInward)
{
    const auto group = groupOf({tile(), tile(), tile<CheckboxTile>(), tile()});
    const auto nudge = [&](int row, int column) { return group->getRowsList()[row][column]->tileIcon().position(); };
    // Four tiles are given, but the row stops at three cells: 3 * 97 + 2 * 6 = 303.
    EXPECT_EQ(group->extent(), QSizeF(303, 97));
    EXPECT_EQ(nudge(0, 0), QPointF(2, 0));
    EXPECT_EQ(nudge(0, 1), QPointF(0, 0));

    group->addRow();
    EXPECT_EQ(group->extent(), QSizeF(303, 200));
    // A second row makes the first an outer one, so its icons now move down as well as inward.
    EXPECT_EQ(nudge(0, 2), QPointF(-2, 2));

    const auto last = tile();
    group->addSpace();
    group->addItem(last);
    EXPECT_EQ(last->position(), QPointF(103, 103));
    EXPECT_EQ(nudge(1, 1), QPointF(0, -2)) << "the last tile of a short row is a middle one";
}

TEST_F(TileGroupTest, DividesEmptyCellsTooAndKeepsPressesOnThePanelToItself)
{
    stage.addChild(groupOf({tile(), tile()})).addRow();
    // The second row has no tiles, yet the gap at x = 97 to 103 must still be drawn dark, then
    // light.
    EXPECT_LT(qBlue(pixel(99, 150)), qBlue(pixel(102, 150)) - 10);
    EXPECT_LT(qBlue(pixel(150, 100)), qBlue(pixel(150, 103)) - 10);
    hear(stage, MouseEvent::DOWN, MouseEvent::CLICK);
    click({99, 150});
    click({150, 150});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TileGroupTest, ARadioGroupKeepsOneTileSelected)
{
    const auto a = tile<RadioTile>("a");
    const auto b = tile<RadioTile>("b");
    a->setSelected(true);
    auto& group = stage.addChild(groupOf({a, b}, true));
    hear(group, RadioGroupEvent::CHANGE, GroupEvent::CLICK, TileEvent::CLICK, TileEvent::CHANGE);
    const QRgb marked = pixel(49, 15);

    clickOn(*b);
    EXPECT_THAT(heard(), ElementsAre("change b", "groupClick b", "click b"));
    EXPECT_EQ(pixel(49, 15), 0xFFFFFFu);
    // The second tile starts 103 pixels to the right, so its mark is at 49 + 103 = 152.
    EXPECT_EQ(pixel(152, 15), marked);
    clickOn(*b);
    EXPECT_THAT(heard(), ElementsAre("groupClick b", "click b"));

    // Selecting from code moves the mark just as a click does, but sends no events.
    a->setSelected(true);
    EXPECT_FALSE(b->selected());
    group.selectRadioTile(*b);
    EXPECT_TRUE(b->selected() && !a->selected());
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TileGroupTest, ANewFilenameLeavesTheCaptionWhereItWas)
{
    auto& group = stage.add<TileGroup>();
    group.setFilename("first");
    group.setFilename("second");
    EXPECT_THAT(texts(), ElementsAre("Filename:", "second"));
    EXPECT_EQ(all<TextField>().front()->y(), 99);
}

} // namespace
} // namespace voltara
