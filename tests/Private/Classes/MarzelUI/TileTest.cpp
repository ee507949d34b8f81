/*
 * Checks single tiles of each kind: which events they send in place of raw mouse events, how they
 * draw themselves and when a press turns into a drag. Most tests put a tile straight on the stage,
 * listen there and compare the whole record, so an unexpected event fails them too. As heard
 * empties the record, each comparison covers what happened since the one before. Pictures are
 * compared by pixel or as whole screenshots.
 */
#include "tests/Private/Classes/MarzelUI/ToolkitTest.h"

namespace voltara {
namespace {

using TileTest = ToolkitTest;

TEST(MarzelUtilsTest, LightensByCuttingAndPalesWhatIsBrightAlready)
{
    const std::pair<QRgb, QRgb> cases[]{
        {0x009FB1, 0x00CCE3}, {0x000000, 0x333333}, {0xFFFFFF, 0xFFFFFF}, {0xFF0000, 0xFF4C4C}, {0xFF00FF, 0xFF4CFF}};
    for (const auto& [colour, light] : cases)
        EXPECT_EQ(MarzelUtils::lightenColour(colour), light) << std::hex << colour;
}

TEST_F(TileTest, ReportsAClickInPlaceOfTheRawEventsAndFadesItsIconWhileDisabled)
{
    auto& plain = stage.add<Tile>();
    plain.setName("nameless");
    hear(stage, TileEvent::CLICK, TileEvent::DISABLED_CLICK, MouseEvent::DOWN, MouseEvent::CLICK);
    clickOn(plain);
    plain.setId("undo");
    plain.setEnabled(false);
    // Set while the tile is disabled, so a new icon has to come up faded as well.
    plain.setIcon("UndoIcon");
    clickOn(plain);
    EXPECT_THAT(heard(), ElementsAre("click nameless", "disabledClick undo"));
    EXPECT_EQ(plain.tileIcon().alpha(), 0.4);
    plain.setEnabled(true);
    EXPECT_EQ(plain.tileIcon().alpha(), 1);
}

TEST_F(TileTest, LabelRisesWithItsLines)
{
    // The longer the text, the higher the label starts, up to the tile's top edge at 0.
    struct Case {
        const char* textID;
        double y;
    };
    auto& labelled = stage.add<Tile>();
    for (const auto& [textID, y] : {Case{"IDS:MARZEL:TILES:FILE", 79}, Case{"IDS:MARZEL:ALERTBOXES:TOO_COMPLICATED", 0},
                                    Case{"IDS:MARZEL:TILES:THREE_POSITION_DOUBLE_POLE", 70}}) {
        labelled.setTextID(textID);
        screenshot();
        const auto labels = allIn<TextField>(labelled);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->y(), y) << textID;
    }
}

TEST_F(TileTest, AnAnchoredFrameIsOpenOnThatSideAlone)
{
    auto& anchored = stage.add<Tile>();
    const QRgb left = pixel(1, 48);
    const QRgb right = pixel(95, 48);
    // The tile is 97 pixels wide, so x = 1 and x = 95 sample its two side edges; the right one
    // must not change at all.
    anchored.drawAnchorBorder(Side::Left);
    EXPECT_GT(qBlue(pixel(1, 48)), qBlue(left) + 10);
    EXPECT_EQ(pixel(95, 48), right);
}

TEST_F(TileTest, AToggleTileSwitchesBetweenItsClickAndItsToggle)
{
    auto& toggle = stage.addChild(tile<ToggleTile>("mode"));
    toggle.setTextID("IDS:MARZEL:TILES:OPEN");
    toggle.setTextID2("IDS:MARZEL:TILES:SAVE");
    toggle.setIcon2("FileSaveIcon");
    // A deep copy, so that later drawing cannot alter the picture kept for comparison.
    const QImage first = screenshot().copy();
    std::vector<ToggleState> states;
    for (const auto type : {TileEvent::CLICK, TileEvent::TOGGLE})
        stage.listen(type, [&](TileEvent& event) { states.push_back(event.state); });
    hear(stage, TileEvent::CLICK, TileEvent::TOGGLE);

    clickOn(toggle);
    EXPECT_THAT(texts(), ElementsAre("Save"));
    toggle.setState(ToggleState::One);
    EXPECT_EQ(screenshot(), first);
    EXPECT_THAT(heard(), ElementsAre("click mode", "toggle mode"));
    // The click event carries the state before the switch and the toggle event the one after it.
    EXPECT_THAT(states, ElementsAre(ToggleState::One, ToggleState::Two));
}

TEST_F(TileTest, ACheckboxShowsItsTickAtEveryOtherClick)
{
    auto& checkbox = stage.addChild(tile<CheckboxTile>("box"));
    hear(stage, TileEvent::CHANGE, TileEvent::CLICK, TileEvent::SELECTED);
    const QImage clear = screenshot().copy();
    clickOn(checkbox);
    EXPECT_TRUE(checkbox.selected());
    EXPECT_NE(screenshot(), clear);
    // Selecting a box that is already selected sends nothing.
    checkbox.setSelected(true);
    EXPECT_THAT(heard(), ElementsAre("change box", "click box"));
    clickOn(checkbox);
    EXPECT_EQ(screenshot(), clear);
}

class DraggableTileTest : public ToolkitTest {
protected:
    DraggableTileTest()
    {
        using Drag = DraggableTileEvent;
        lamp.preventDefault();
        hear(stage, Drag::DOWN, Drag::START_MOVE, Drag::MOVE, Drag::UP, Drag::DISABLED_START_MOVE, TileEvent::CLICK,
             TileEvent::DISABLED_CLICK);
    }

    // The stage owns the tile; this reference is bound before the constructor's body uses it.
    DraggableTile& lamp = stage.addChild(tile<DraggableTile>("lamp"));
};

TEST_F(DraggableTileTest, StartsADragOnlyBeyondTwoPixelsEvenAtItsEdge)
{
    press({1, 1});
    // Two pixels from the press on either axis, and then one pixel back past it, which is still a
    // click.
    moveTo({3, 3});
    moveTo({0, 0});
    release();
    EXPECT_THAT(heard(), ElementsAre("dragTileDown lamp", "click lamp"));

    for (const QPointF step : {QPointF(3, 0), QPointF(-3, 0), QPointF(0, 3), QPointF(0, -3)}) {
        // Three pixels in one direction are enough, and once the drag has started no click
        // follows.
        drag(middleOf(lamp), middleOf(lamp) + step);
        EXPECT_THAT(heard(), ElementsAre("dragTileDown lamp", "dragTileStartMove lamp"));
    }
    clickOn(lamp);
    // The button is up by now, so this far move may not start a drag.
    moveTo(emptyBoard);
    EXPECT_THAT(heard(), ElementsAre("dragTileDown lamp", "click lamp"));
}

TEST_F(DraggableTileTest, WhileDisabledReportsTheFirstMoveAndOneClickForEachPress)
{
    lamp.setEnabled(false);
    clickOn(lamp);
    moveTo(emptyBoard);
    EXPECT_THAT(heard(), ElementsAre("disabledClick lamp"));
    // A disabled tile does not report the press itself, and even after a move the release still
    // counts as a disabled click.
    drag(middleOf(lamp), emptyBoard);
    EXPECT_THAT(heard(), ElementsAre("disabledStartMove lamp", "disabledClick lamp"));
}

} // namespace
} // namespace voltara
