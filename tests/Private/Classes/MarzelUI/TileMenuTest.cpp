/*
 * Checks how tile menus lay out their levels, when they open and close, which events leave them
 * and how they pass on colours. Menus are built with menuOf, which gives each a parent tile, and
 * mostly added to root, where the first one starts at (0, 26). A click on the parent tile opens or
 * closes its menu, and the items follow in cells 103 pixels apart. Opening one menu closes its
 * neighbour on the same level, so the order of the clicks matters.
 */
#include "tests/Private/Classes/MarzelUI/ToolkitTest.h"

namespace voltara {
namespace {

using TileMenuTest = ToolkitTest;

TEST_F(TileMenuTest, LevelsAlternateBetweenRowsAndColumns)
{
    const auto deep = tile();
    const auto inner = menuOf(deep);
    const auto column = menuOf(groupOf({tile(), tile()}), inner);
    const auto last = tile();
    root.addItem(menuOf(groupOf({tile(), tile()}), tile<RadioTile>(), column, last));
    // The parent tile takes cell 0 and the group cells 1 and 2, so this menu starts at 3 * 103 =
    // 309. The radio tile takes up no cell, or the next item could not be at 412.
    EXPECT_EQ(column->toStage({}), QPointF(309, 26));
    EXPECT_EQ(last->toStage({}), QPointF(412, 26));
    // The next level runs downward: its parent tile and the one-row group fill two cells, and 26 +
    // 2 * 103 = 232.
    EXPECT_EQ(inner->toStage({}), QPointF(309, 232));
    EXPECT_EQ(deep->toStage({}), QPointF(412, 232));
}

TEST_F(TileMenuTest, OneMenuOfEachLevelIsOpenAndReopeningShowsTheSubMenusClosed)
{
    const auto first = menuOf(tile());
    const auto second = menuOf(tile());
    const auto top = menuOf(first, second);
    const auto other = menuOf(tile());
    root.addItem(top);
    root.addItem(other);
    clickOn(*top);
    clickOn(*first);
    clickOn(*second);
    EXPECT_TRUE(top->open() && second->open() && !first->open());

    hear(stage, TileMenuEvent::OPENED, TileMenuEvent::CLOSED, TileMenuEvent::PARENT_TILE_CLICKED, TileEvent::CLICK);
    clickOn(*other);
    // The clicks on the parent tiles do not reach the stage, and the new menu opens before the old
    // one reports that it closed.
    EXPECT_THAT(heard(), ElementsAre("opened", "closed"));
    EXPECT_FALSE(top->open() || second->isShowing());
    clickOn(*top);
    EXPECT_TRUE(second->isShowing() && !second->open() && !other->open());
}

TEST_F(TileMenuTest, AnItemClickClosesItUnlessItPersistsOrTheTileIsDraggable)
{
    const auto staysOpen = [&](const std::shared_ptr<TileMenu>& menu) {
        root.addItem(menu);
        clickOn(*menu);
        // One cell to the right of the parent tile lies the menu's first item.
        click(middleOf(*menu) + QPointF(103, 0));
        return menu->open();
    };
    const auto persistent = menuOf(tile());
    persistent->setPersistent(true);
    EXPECT_FALSE(staysOpen(menuOf(tile())));
    EXPECT_FALSE(staysOpen(menuOf(groupOf({tile()}))));
    EXPECT_TRUE(staysOpen(persistent));
    EXPECT_TRUE(staysOpen(menuOf(groupOf({tile<RadioTile>()}, true))));
    EXPECT_TRUE(staysOpen(menuOf(groupOf({tile<DraggableTile>()}))));
    EXPECT_TRUE(staysOpen(menuOf(tile<DraggableTile>())));
}

TEST_F(TileMenuTest, APressInAGutterLeavesItOpenAndOneOnTheBoardOrATopLevelTileDoesNot)
{
    const auto menu = menuOf(tile(), tile());
    const auto toggle = tile<ToggleTile>();
    root.addItem(menu);
    root.addItem(toggle);
    clickOn(*menu);
    // Between the tiles, which end at 200 and begin again at 206; x = 305 below is just past the
    // menu's end at 303.
    click({203, 70});
    EXPECT_TRUE(menu->open());
    click({305, 70});
    EXPECT_FALSE(menu->open());
    clickOn(*menu);
    clickOn(*toggle);
    EXPECT_FALSE(menu->open());
    EXPECT_EQ(toggle->state(), ToggleState::Two);
}

TEST_F(TileMenuTest, AChooserShowsAndReportsEachNewChoice)
{
    const auto wire = tile("wire");
    wire->setIcon("ConnectIcon");
    const auto chooser = menuOf();
    chooser->setChooser(true);
    chooser->setPersistent(true);
    chooser->addItem(groupOf({tile("move"), wire}));
    root.addItem(chooser);
    hear(stage, ChooserEvent::CLICK, TileEvent::CLICK, GroupEvent::CLICK);
    // The second round picks the same tile again, which closes the menu but reports nothing, so
    // one event is heard in all. The menu closes although it is persistent.
    for (int time = 0; time < 2; ++time) {
        clickOn(*chooser);
        clickOn(*wire);
        EXPECT_FALSE(chooser->open());
    }
    EXPECT_THAT(heard(), ElementsAre("click wire"));
    EXPECT_EQ(allIn<Tile>(*chooser).front()->tileIcon().graphic(), wire->tileIcon().graphic());
}

TEST_F(TileMenuTest, BacksATranslucentGroupWhileOpenInTheLatestColour)
{
    const auto group = groupOf({tile<DraggableTile>()});
    const auto menu = menuOf(group, groupOf({tile()}));
    root.addItem(menu);
    clickOn(*menu);
    EXPECT_EQ(all<BlurredBackground>().size(), 1u);
    group->setBlurredBackgroundColour(0x008928);
    // A new colour leaves the open background as it is; reopening the menu builds a new one, which
    // takes it.
    EXPECT_GT(qRed(pixel(110, 115)), 100);
    clickOn(*menu);
    EXPECT_THAT(all<BlurredBackground>(), IsEmpty());
    clickOn(*menu);
    EXPECT_LT(qRed(pixel(110, 115)), 50);
}

TEST_F(TileMenuTest, PassesItsColourToWhatHasNoneAndHighlightsItsParentTileWhileOpen)
{
    const auto own = tile();
    own->setColour(0x000080);
    const auto menu = menuOf(own, groupOf({tile()}));
    allIn<Tile>(*menu).front()->setSelectedColour(0x008000);
    menu->setColour(0x800000);
    // Added after the colour was set, so it shows that later items get the colour too.
    menu->addItem(menuOf());
    root.addItem(menu);
    // Comparing hues leaves the shading of a tile out of account; a grey would give -1, so 0
    // really means red.
    const auto hueOfCell = [&](int cell) { return QColor(pixel(103 * cell + 10, 115)).hue(); };
    clickOn(*menu);
    EXPECT_THAT((std::array{hueOfCell(0), hueOfCell(1), hueOfCell(2), hueOfCell(3)}), ElementsAre(120, 240, 0, 0));
    clickOn(*menu);
    EXPECT_EQ(hueOfCell(0), 0);
}

} // namespace
} // namespace voltara
