/*
 * Checks the assembled main window: what it shows at the start, how the two modes differ, and how
 * the trash can, menus, settings and about dialogue behave. Each test builds its own user, acts
 * through tiles and mouse, and reads the result from the sprites on the stage or from the
 * circuit's text. References to sprites are often taken before an action and read after it, so the
 * sprites have to outlive that action.
 */
#include "Private/Classes/MarzelUI/ToggleTile.h"
#include "Private/Classes/MarzelUI/TrashCan.h"
#include "app/shell/AboutDialogue.h"
#include "tests/app/support/User.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

TEST(StartUp, ShowsTheBoardAndAllTilesAndThenSleeps)
{
    User user("de_DE.UTF-8");
    // 19 rows of 22 holes make 418.
    EXPECT_EQ(user.view().holeHolder.children().size(), 418U);
    EXPECT_EQ(user.all<Tile>().size(), 88U);
    EXPECT_THAT(user.texts(), testing::Contains("Bauelemente"));
    user.wait(100);
    EXPECT_TRUE(user.sees("IDS:FEEDBACK:CONSTRUCT_MODE"));
    EXPECT_FALSE(user.tile("undoTool").enabled());
    // The wait lets the opening message run out; until then the application has something to
    // animate and cannot be idle.
    user.wait(5000);
    user.screenshot();
    EXPECT_TRUE(user.isIdle());
    user.moveTo({500, 300});
    // Moving the mouse over the stage must leave nothing to redraw.
    EXPECT_TRUE(user.stage.compositor().render().isEmpty());
}

TEST(StartUp, WithoutStringTablesShowsOnlyABoardThatDoesNotReact)
{
    // No string tables can be found under this address, and the drag below must then draw no wire.
    User user(Desktop{.applicationUrl = "/nowhere/voltara"});
    EXPECT_TRUE(user.view().holeHolder.isShowing());
    EXPECT_THAT(user.all<Tile>(), testing::IsEmpty());
    user.drag(hole(2, 2), hole(2, 8));
    EXPECT_EQ(user.circuit(), "*");
    EXPECT_TRUE(user.isIdle());
}

TEST(Modes, OnlyTheViewMenuAndTheFlowChoicesLeaveRunModeAlone)
{
    User user;
    // The map runs in the order of its keys, capitals first, so componentView follows VIEW, which
    // has left the application in run mode.
    const std::map<std::string_view, Mode> cases{
        {"FILE", Mode::Edit}, {"COMPONENTS", Mode::Edit},  {"TOOL", Mode::Edit},          {"UNDO_REDO", Mode::Edit},
        {"VIEW", Mode::Run},  {"electronFlow", Mode::Run}, {"componentView", Mode::Edit}, {"OPTIONS", Mode::Edit}};
    for (const auto& [tile, mode] : cases) {
        // Cases that end in edit mode need the switch back, and the others must not be toggled out
        // of run mode.
        if (user.workbench().workspace().mode == Mode::Edit)
            user.toggleMode();
        user.choose(tile);
        EXPECT_EQ(user.workbench().workspace().mode, mode) << tile;
        // The tile names the mode it leads to, so it offers to operate only while the board is
        // being edited.
        EXPECT_EQ(user.sees("IDS:MARZEL:TILES:OPERATE"), mode == Mode::Edit) << tile;
        user.closeMenus();
    }
}

TEST(Modes, RunModeTakesTheMoveToolAndShowsPicturesUntilItEnds)
{
    User user;
    // The wire runs from hole(3, 1) to hole(3, 5), and the lamp starts at hole(8, 8).
    user.startWith("|lampClear5W,424,304,0|multimeter,424,504,0,0,0,0,0,160,0,voltmeter*|hole45,hole49");
    const std::string before = user.circuit();
    user.choose("schematicView");
    user.choose("eraserTool");
    EXPECT_TRUE(user.find("symbol") && !user.find("body"));

    user.toggleMode();
    user.wait(100);
    EXPECT_TRUE(user.sees("IDS:FEEDBACK:MOVE_TOOL"));
    EXPECT_TRUE(user.find("body") && !user.find("symbol") && !user.find("constructOutline"));
    EXPECT_FALSE(user.view().holeHolder.isShowing());
    // The first three points are the middle of the wire, its end, and the lamp. None of them may
    // move or be erased, although the eraser was chosen before.
    for (const QPointF from : {hole(3, 3), hole(3, 5), hole(8, 9), QPointF(504, 470)})
        user.drag(from, hole(16, 16));
    EXPECT_EQ(user.circuit(), before);

    user.toggleMode();
    // The schematic view was only set aside during the run and comes back by itself.
    EXPECT_TRUE(user.find("symbol") && !user.find("body"));
}

TEST(TrashCan, TakesAPartHeldBesideTheBoardOnlyOnceItDrawsOffTheBoard)
{
    // So turned, a buzzer has a terminal in the first column, by the can. Held a pixel further to the left each
    // time, it must be thrown away as soon as it draws beside the board over the can, and not while it lies on it.
    for (const std::string circuit : {"|buzzer,144,64,90*", "|buzzer,264,64,180*"}) {
        SCOPED_TRACE(circuit);
        User user;
        user.startWith(circuit);
        const ComponentView& buzzer = user.view().viewOf(*user.board().components().front());
        const QRectF board = user.view().circuitBoard.part("board").stageBounds();
        bool trashed = false;
        for (int left = 1; left < 40 && !trashed; ++left) {
            // A part that was not thrown away is back in its old place, so each round starts from
            // the same grip.
            const QPointF grip = user.gripOn(buzzer.component());
            user.press(grip);
            user.moveTo(grip - QPointF(left / 2.0, 0));
            user.moveTo(grip - QPointF(left, 0));
            QRectF canBesideTheBoard = user.all<TrashCan>().at(0)->stageBounds();
            // Cuts off what the can covers of the board, leaving only the strip to the left of it.
            canBesideTheBoard.setRight(board.left());
            // This must be asked before the release, which may remove the buzzer and its view. The
            // loop ends once it is trashed, so the reference is not used again.
            const bool drawnThere = buzzer.liesIn(canBesideTheBoard);
            user.release();
            trashed = user.circuit() == "*";
            ASSERT_EQ(trashed, drawnThere) << "held " << left << " px to the left";
            ASSERT_EQ(user.circuit(), trashed ? "*" : circuit);
        }
        // Had the part never reached the can, the comparisons above would all have held with false
        // on both sides.
        EXPECT_TRUE(trashed);
    }
}

TEST(Menus, OneThatOpensOverTheRotationControlPutsItAsideUntilItCloses)
{
    User user;
    user.dragOut("resistor10Ohm", hole(17, 14));
    const Sprite& control = *user.find("infoBtn")->parent();
    const auto isCovered = [&] {
        return std::ranges::any_of(user.tileAreas(),
                                   [&](const QRectF& area) { return area.intersects(control.stageBounds()); });
    };
    // Noted before the menu opens, to compare with the place the control returns to.
    const QPointF beside = control.position();
    EXPECT_FALSE(isCovered());

    user.choose("FUSES_AND_CIRCUIT_BREAKERS");
    EXPECT_FALSE(isCovered());
    // Choosing the same tile a second time closes its menu.
    user.choose("FUSES_AND_CIRCUIT_BREAKERS");
    EXPECT_EQ(control.position(), beside);
    EXPECT_TRUE(user.find("infoBtn")) << "still selected";
}

TEST(Settings, ChangeTheBoardAtOnceAndStayOpenUntilClosed)
{
    User user;
    user.choose("schematicView");
    const Component* battery = user.place("battery9V", hole(4, 4));
    const TextField& label = user.view().viewOf(*battery).part("symbol").field("label");
    user.choose("settings");
    user.click(*user.find("schematicLabelsHelpMenuOption"));
    user.click(*user.find("realBatteriesHelpMenuOption"));
    EXPECT_FALSE(label.isShowing());
    EXPECT_FALSE(user.find("tick"));
    // The battery was placed before the setting changed, so parts already on the board take on the
    // new resistance: 4 when real, 0 when ideal.
    EXPECT_EQ(battery->resistance, 4);

    // A click on the board must not close the settings, as the next line needs an option from
    // them.
    user.click(hole(2, 12));
    user.click(*user.find("idealBatteriesHelpMenuOption"));
    EXPECT_EQ(battery->resistance, 0);
    user.click(*user.find("closeIcon"));
    EXPECT_FALSE(user.sees("IDS:SETTINGS_MENU:DELETE_CIRCUITS_BUTTON"));
}

TEST(About, OpensTheWebsiteAndClosesOnlyBesideItself)
{
    QStringList opened;
    Desktop desktop = Scene::desktopIn("en-US");
    // The lambda stands in for the browser and writes to opened, which is declared before the user
    // and so outlives it.
    desktop.openWebPage = [&](const QString& address) { opened << address; };
    User user(desktop);
    user.choose("about");
    user.click(*user.find("websiteBtn"));
    user.click(*user.all<AboutDialogue>().at(0));
    // Exactly one address is expected, so the click on the dialogue itself must not have opened
    // another.
    EXPECT_THAT(opened, testing::ElementsAre(testing::Truly([](const QString& url) { return url.contains("://"); })));
    EXPECT_TRUE(user.sees("IDS:SYSTEM:ABOUT:VERSION"));
    user.click({20, 20});
    EXPECT_FALSE(user.sees("IDS:SYSTEM:ABOUT:VERSION"));
}

} // namespace
} // namespace voltara
