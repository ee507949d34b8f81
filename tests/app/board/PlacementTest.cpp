/*
 * Plays a user who drags parts from the menus, turns, moves and throws them away, and then
 * compares the circuit text, the sounds played and the places of controls and popups. The Placing
 * tests go through a User with the entire bench and end with a soundness check of the board, so a
 * step that corrupts the board fails even where a test does not look. The TrashCanReach tests
 * leave the bench out and hand component views straight to the tile root, which makes thousands of
 * drops possible. In the expected texts holes are 40 apart, and hole(row, column) counts from 1,
 * so that hole(5, 5) is at 304,184.
 */
#include "Private/Classes/MarzelUI/MarzelUI.h"
#include "Private/Classes/MarzelUI/Tile.h"
#include "Private/Classes/MarzelUI/TrashCan.h"
#include "app/board/ComponentInfoPopup.h"
#include "app/board/Sounds.h"
#include "tests/app/support/BoardInvariants.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Inside the can's rectangle, which TrashCanReach gives below as 19,29 with a size of 92 by 100.
constexpr QPointF trashCan(60, 80);
// The pop is heard when a part settles on the board, the warning when it is refused or thrown
// away.
constexpr auto pop = sound::PopSound;
constexpr auto warning = sound::InvalidPositionWarningSound;

// Holds one running bench per test. The helpers work on what is shown at the moment, so a part has
// to be selected before its rotation control is asked for.
class Placing : public testing::Test {
protected:
    // Both points are worked out before the drag begins, so the distance counts from where the
    // part stood.
    void move(const Component& component, QPointF by)
    {
        user.drag(user.gripOn(component), user.gripOn(component) + by);
    }
    // find() gives nothing while a button is not shown, so this may be called just while it is.
    void press(std::string_view button) { user.click(*user.find(button)); }
    /// Where the rotation control shows.
    QRectF controlArea() { return user.find("infoBtn")->parent()->stageBounds(); }
    // A terminal is taken as a square of 18 by 18 round its hole, which covers a ring with a
    // radius of 9.
    static bool coversATerminal(const QRectF& control, const Component& component)
    {
        return std::ranges::any_of(component.points(), [&](const AnchorPoint& point) {
            return control.intersects(QRectF(toQt(point.position) - QPointF(9, 9), QSizeF(18, 18)));
        });
    }
    // Compares the distance between the centres with half the body's longer side, half the
    // control's width and 40 to spare. A body of 80 by 30 and a control 60 wide may be less than
    // 110 apart.
    static bool isBeside(const QRectF& control, const QRectF& body)
    {
        return QLineF(control.center(), body.center()).length() <
               (std::max(body.width(), body.height()) + control.width()) / 2 + 40;
    }
    // Runs after each test while the user still exists, so whatever a test leaves on the board has
    // to be consistent.
    void TearDown() override { EXPECT_TRUE(boardIsSound(user)); }

    User user;
};

TEST_F(Placing, EveryTypeCanBeDraggedOutTurnedAskedAboutMovedAndTrashedInBothViews)
{
    // first(54) leaves out the last entry. A multimeter could not go through these steps, having
    // no rotation control and no place in the schematic view. The exact size makes a new type show
    // up here.
    ASSERT_EQ(catalogue().size(), 55U);
    for (const std::string_view view : {"componentView", "schematicView"}) {
        user.choose(view);
        for (const ComponentType& type : catalogue().first(54)) {
            SCOPED_TRACE(type.key);
            // Let go 9 right of and 12 above the hole, so the part has to snap to 544,384.
            const Component* component = user.place(type.key, hole(10, 11) + QPointF(9, -12));
            ASSERT_TRUE(component);
            press("clockwiseBtn");
            press("infoBtn");
            EXPECT_EQ(user.all<ComponentInfoPopup>().size(), 1U);
            // A click on an empty hole closes the popup before the part is moved.
            user.click(hole(19, 22));
            // 85,35 is no whole number of holes and snaps to 80,40, which leads from 544,384 to
            // 624,424. The last number in the text is the rotation.
            move(*component, {85, 35});
            EXPECT_EQ(user.circuit(), "|" + std::string(type.key) + ",624,424,90*");
            user.drag(user.gripOn(*component), trashCan);
            EXPECT_EQ(user.circuit(), "*");
            user.wait(1000);
        }
    }
}

TEST_F(Placing, APartGoesIntoTheCanWhereverItsBodyLiesOverIt)
{
    EXPECT_FALSE(user.dragOut("battery9V", {92, 20})); // Its body over the can's right edge, its leads beside it.
    // takePlayed() hands over what was heard since the last call, so each check sees just the
    // sounds of its own step.
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(warning)) << "once, as it is thrown away";
    EXPECT_EQ(user.all<TrashCan>().at(0)->currentLabel(), "closeLid");
}

// Both refusals start with a warning, but they end differently: the new part is gone, while the
// placed one settles again with a pop.
TEST_F(Placing, ARefusedDropDeletesANewComponentAndReturnsAPlacedOne)
{
    const Component* lamp = user.place("lampClear5W", hole(5, 5));
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(pop));
    EXPECT_FALSE(user.place("lampClear5W", hole(6, 5))) << "the bodies overlap";
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(warning, warning));

    // 304 + 680 puts the first terminal at 984, in column 22, where the lamp is refused. It has to
    // stand at 304,184 again afterwards.
    move(*lamp, {680, 0});
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(warning, pop));
    EXPECT_EQ(user.circuit(), "|lampClear5W,304,184,0*");
}

// Sets two parts in the same row, the second some columns further on, and checks whether it is
// kept.
TEST_F(Placing, NeighboursAreKeptWhereTheyLookAsJoinedAsTheyAre)
{
    struct Case {
        std::string_view first, second;
        int holesApart;
        bool kept;
    };
    // The two refused pairs have switches whose closeness would mislead; the others may stand as
    // near as given.
    for (const auto& [first, second, holesApart, kept] :
         {Case{"DPDTSwitch", "DPDTSwitch", 1, false}, Case{"relay", "SPDTSwitch", 2, false},
          Case{"battery12V", "battery6V", 2, true}, Case{"heater", "battery12V", 5, true},
          Case{"buzzer", "battery12V", 3, true}, Case{"motor", "motor", 2, true}}) {
        user.startWith("*");
        user.place(first, hole(11, 4));
        EXPECT_EQ(user.place(second, hole(11, 4 + holesApart)) != nullptr, kept) << second << " after " << first;
    }

    // A document keeps what it holds, though it would not be placed so now.
    const std::string overlapping = "|DPDTSwitch,624,424,0|DPDTSwitch,664,424,0*";
    // 624 and 664 are one column apart, the very pair that is refused when placed by hand above.
    // Loading does not apply that rule, and the text has to come back unchanged.
    user.startWith(overlapping);
    EXPECT_EQ(user.circuit(), overlapping);
}

TEST_F(Placing, TurnsGoRoundAndARefusedOneIsTakenBack)
{
    const Component* resistor = user.place("resistor10Ohm", hole(8, 8));
    std::vector<int> rotations;
    // A third turn to the left would be -270 and is given as 90. A half turn is -180 or 180,
    // depending on the direction in which it was reached.
    for (const auto* button : {"antiClockwiseBtn", "antiClockwiseBtn", "antiClockwiseBtn", "clockwiseBtn"}) {
        press(button);
        rotations.push_back(resistor->rotation());
    }
    EXPECT_THAT(rotations, ElementsAre(-90, -180, 90, 180));

    // In the top row a turn to the left would lift the second terminal by 80, from 24 to -56,
    // which is off the board.
    const Component* atTheTop = user.place("resistor10Ohm", hole(1, 8));
    // Drops the sounds of placing, so that the check below sees just those of the refused turn.
    user.audio.takePlayed();
    press("antiClockwiseBtn");
    EXPECT_EQ(atTheTop->rotation(), 0);
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(warning, warning));
}

TEST_F(Placing, OneFastMoveAfterATurnLeavesNoTerminalBehind)
{
    // The terminals start at 424,304 and 504,304. The turn takes the second to 424,384, and the
    // move then brings the pair to 504,224 and 504,304, a hole that the part has held before. If
    // the board still counted it as taken, or lost it, the check after the test would fail.
    const Component* resistor = user.place("resistor10Ohm", hole(8, 8));
    press("clockwiseBtn");
    // Press, one move and release are written out, so that the part jumps there in a single step.
    user.press(user.gripOn(*resistor));
    user.moveTo(user.stage.mousePosition() + QPointF(80, -80)); // The second terminal comes back to its first hole.
    user.release();
    EXPECT_EQ(user.circuit(), "|resistor10Ohm,504,224,90*");
}

// The control belongs to the selection and gives way to the popup: a click on an empty hole
// removes it, and opening the popup hides it.
TEST_F(Placing, TheRotationControlAndThePopupFollowTheSelection)
{
    const Component* lamp = user.place("lampClear5W", hole(12, 12));
    EXPECT_TRUE(user.find("infoBtn"));
    user.click(hole(2, 20));
    EXPECT_FALSE(user.find("infoBtn"));

    user.click(user.gripOn(*lamp));
    press("infoBtn");
    EXPECT_FALSE(user.find("infoBtn"));
    // A click on the popup closes it and has to bring the control back, as the next press needs
    // its button.
    user.click(*user.all<ComponentInfoPopup>().at(0));
    EXPECT_THAT(user.all<ComponentInfoPopup>(), IsEmpty());

    press("infoBtn");
    // Deletes the part behind the popup's back. The popup has to go too, or it would show a
    // component that no longer exists.
    user.workbench().view().board().deleteFromBoard(*user.board().components().front());
    EXPECT_THAT(user.all<ComponentInfoPopup>(), IsEmpty());
    user.startWith("*");
}

TEST_F(Placing, TheRotationControlStandsUprightBesideTheTurnedPartAndClearOfItsTerminals)
{
    for (const ComponentType& type : catalogue().first(54)) {
        // One place in the middle and three near corners, where the board's edges leave the
        // control fewer sides to go to.
        for (const QPointF at : {hole(10, 11), hole(19, 2), hole(1, 2), hole(2, 20)}) {
            SCOPED_TRACE(std::string(type.key) + " at " + std::to_string(int(at.x())) + "," +
                         std::to_string(int(at.y())));
            const Component* component = user.place(type.key, at);
            if (!component)
                continue; // It does not fit there at rotation 0.
            // Four turns to the right lead once round, and the fifth goes back. A turn may be
            // refused near an edge; the control has to be placed well then too, which is why the
            // messages give the rotation that the part really has.
            for (const auto* button :
                 {"clockwiseBtn", "clockwiseBtn", "clockwiseBtn", "clockwiseBtn", "antiClockwiseBtn"}) {
                press(button);
                // Looked up afresh after each press, because the control is placed anew for the
                // turned part.
                const Sprite& control = *user.find("infoBtn")->parent();
                const QRectF shown = control.stageBounds();
                const QRectF body = user.view().viewOf(*component).bodyBounds();
                // The direction of the control's own x axis on the stage, which shows whether it
                // was turned along with the part.
                EXPECT_EQ(QLineF(control.toStage({0, 0}), control.toStage({1, 0})).angle(), 0) << "upright";
                EXPECT_FALSE(coversATerminal(shown, *component)) << "at rotation " << component->rotation();
                EXPECT_FALSE(shown.intersects(body)) << "at rotation " << component->rotation();
                EXPECT_TRUE(isBeside(shown, body)) << "at rotation " << component->rotation();
            }
            user.startWith("*");
        }
    }
}

// Tries each pair of parts at 25 offsets, from two holes up and left to two down and right. The
// part placed last is the selected one, so the control is its own, while the terminals checked are
// the neighbour's.
TEST_F(Placing, TheRotationControlKeepsClearOfTheNeighboursTerminals)
{
    int beside = 0;
    for (const std::string_view neighbour : {"DPSTSwitch", "DPDTSwitch", "relay", "resistor10Ohm", "battery9V"})
        for (const std::string_view key :
             {"resistor10Ohm", "lampClear5W", "capacitor500Micro", "SPSTSwitch", "battery1_5V", "motor"})
            for (int down = -2; down <= 2; ++down)
                for (int across = -2; across <= 2; ++across) {
                    user.startWith("*");
                    const Component* first = user.place(neighbour, hole(10, 11));
                    const Component* part = user.place(key, hole(10 + down, 11 + across));
                    // Many offsets are refused because the bodies overlap or the holes do not
                    // suit.
                    if (!part)
                        continue;
                    ++beside;
                    SCOPED_TRACE(std::string(key) + " " + std::to_string(across) + " across and " +
                                 std::to_string(down) + " down from " + std::string(neighbour));
                    EXPECT_TRUE(isBeside(controlArea(), user.view().viewOf(*part).bodyBounds()));
                    EXPECT_FALSE(coversATerminal(controlArea(), *first));
                }
    // Keeps the test from passing emptily if placement became so strict that hardly any pair was
    // left.
    EXPECT_GT(beside, 100);
}

TEST_F(Placing, TheRotationControlLiesAgainstItsOwnPartAmongNeighbours)
{
    // The gap between two rectangles, 0 where they overlap. Along each axis it takes whichever
    // side is apart: 3 across and 4 down give 5.
    const auto distance = [](const QRectF& a, const QRectF& b) {
        return std::hypot(std::max({0.0, a.left() - b.right(), b.left() - a.right()}),
                          std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()}));
    };
    int grids = 0;
    for (const std::string_view key : {"lampClear5W", "resistor10Ohm", "SPSTSwitch", "buzzer"})
        for (const int rowsApart : {1, 2, 3, 4}) {
            user.startWith("*");
            // As many columns as the part is long, so that neighbours in a row share a hole: a
            // resistor 80 long gives 2.
            const int columnsApart = int(findComponentType(key)->layout.terminals.back().offset.x / holeSpacing);
            std::vector<const Component*> grid;
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    if (const Component* part = user.place(key, hole(5 + row * rowsApart, 5 + columnsApart * column)))
                        grid.push_back(part);
            // Parts are added row by row, so just with all nine is grid[4] the middle one and
            // grid[1] the one above it.
            if (grid.size() < 9)
                continue; // They do not fit so close.
            const Component& middle = *grid[4];
            // The last part placed is still selected, so the middle one has to be clicked before
            // its control is measured.
            user.click(user.gripOn(middle));
            const QRectF control = controlArea();
            const QRectF own = user.view().viewOf(middle).bodyBounds();
            SCOPED_TRACE(std::string(key) + ", rows " + std::to_string(rowsApart) + " apart");
            EXPECT_LE(distance(control, own), 6) << "against its own part";
            // The control's centre as a rectangle, so that distance() can take it.
            const QRectF centre(control.center(), QSizeF());
            // Where the control fits between the rows, it lies nearer to its part than to the others; where it
            // does not, it lies beside the middle of one of the part's sides, and never on the part's own terminals.
            const double between = distance(own, user.view().viewOf(*grid[1]).bodyBounds());
            // The gap to the row above has to hold the control's height and 8 more; a control 60
            // high needs 68.
            const bool roomBeside = between >= control.height() + 8;
            grids += roomBeside;
            EXPECT_FALSE(coversATerminal(control, middle));
            const QPointF offset = control.center() - own.center();
            // Without that room, the control has to be centred on its part along one axis, to
            // within 2.
            EXPECT_TRUE(roomBeside || std::abs(offset.x()) < 2 || std::abs(offset.y()) < 2);
            for (const Component* other : grid) {
                if (other != &middle && roomBeside) {
                    // Strictly nearer, since at equal distances it could not be told whose control
                    // it is.
                    EXPECT_LT(distance(own, centre), distance(user.view().viewOf(*other).bodyBounds(), centre));
                }
            }
        }
    // Makes sure that the stricter branch was reached, and not just the one for crowded grids.
    EXPECT_GE(grids, 3) << "grids with room between the rows";
}

TEST_F(Placing, TheRotationControlOfAPartBesideTheOpenMenusKeepsClearOfThem)
{
    // Whether an area overlaps one of several, used both for the part's body and for its control.
    const auto meets = [](const QRectF& area, const std::vector<QRectF>& areas) {
        return std::ranges::any_of(areas, [&](const QRectF& other) { return area.intersects(other); });
    };
    int besideTheMenus = 0;
    // One of each menu, next to the Components menu and the part's own, which stay open.
    for (const std::string_view key : {"battery9V", "SPSTSwitch", "lampClear5W", "resistor10Ohm",
                                       "variableResistor10Ohm", "fuse7_5A", "capacitor1Farad", "motor"})
        for (const int row : {1, 5, 6, 7})
            for (int column = 1; column <= 22; ++column) {
                // The part is dragged from its open menu, so the tiles of both menus are still
                // there to be avoided.
                const Component* part = user.dragOut(key, hole(row, column));
                if (!part)
                    continue; // It does not fit there.
                const std::vector<QRectF> menus = user.tileAreas();
                // A part whose body lies beneath the tiles is not judged, as its control could
                // hardly keep clear of them.
                if (!meets(user.view().viewOf(*part).bodyBounds(), menus)) {
                    ++besideTheMenus;
                    EXPECT_FALSE(meets(controlArea(), menus)) << key << " at row " << row << ", column " << column;
                }
                user.startWith("*");
            }
    // Of 8 x 4 x 22 = 704 places, more than 150 have to be ones where the check was made.
    EXPECT_GT(besideTheMenus, 150);
}

TEST_F(Placing, ThePopupOpensTowardsTheRoomThatThereIs)
{
    struct Case {
        QPointF component, popup;
        std::string_view corner;
    };
    // The label names the popup's corner that is nearest to the part. A part at 584,464 has room
    // above and to the left, so the popup goes to 319,219 with its bottom right corner at the
    // part; in column 1 it opens to the right, in row 3 downwards.
    for (const auto& [component, popup, corner] :
         {Case{hole(12, 12), {319, 219}, "bottomRight"}, Case{hole(12, 1), {159, 219}, "bottomLeft"},
          Case{hole(3, 12), {319, 119}, "topRight"}, Case{hole(3, 1), {159, 119}, "topLeft"}}) {
        user.place("resistor10Ohm", component);
        press("infoBtn");
        const ComponentInfoPopup& shown = *user.all<ComponentInfoPopup>().at(0);
        EXPECT_EQ(shown.position(), popup);
        EXPECT_EQ(shown.part("background").currentLabel(), corner);
    }
}

TEST_F(Placing, ALabelStaysUprightAndBreaksAtCommasBesideAnUprightSymbol)
{
    user.choose("schematicView");
    const Component* lamp = user.place("lampClear5W", hole(8, 8));
    // The reference is kept over the turns, so turning has to change this text field and not
    // replace it.
    const TextField& label = user.view().viewOf(*lamp).part("symbol").field("label");
    const QString joined = label.text();
    // The label is turned by -90 within a symbol turned by 90, so it stays level on the stage.
    // Beside the upright symbol it is narrow, hence the line breaks, which have to vanish again at
    // 180.
    press("clockwiseBtn");
    EXPECT_EQ(label.text(), QString(joined).replace(", ", "\n"));
    EXPECT_EQ(label.position(), QPointF(17, -36));
    EXPECT_EQ(label.rotation(), -90);
    press("clockwiseBtn");
    EXPECT_EQ(label.text(), joined);
    press("clockwiseBtn");
    // At the third turn the symbol stands upright the other way round, so the label needs another
    // place in the symbol's own coordinates to lie beside it.
    EXPECT_EQ(label.position(), QPointF(62, -146));
}

// Fills the board up to a limit, tries one more and expects the alert, then throws one part away
// and expects the tile to work again.
TEST_F(Placing, LimitsDisableTilesWhichThenExplainThemselves)
{
    struct Case {
        std::string_view key;
        int limit;
        QString alert;
    };
    for (const auto& [key, limit, alert] :
         {Case{"battery1_5V", 4, "BATTERY_LIMIT_REACHED"}, Case{"capacitor5Milli", 1, "CAPACITOR_LIMIT_REACHED"},
          Case{"multimeter", 3, "MULTIMETER_LIMIT_REACHED"}}) {
        user.startWith("*");
        const Component* last = nullptr;
        // Three rows and four columns further each time, so that no part is refused for lying too
        // near the one before. A refusal can then come just from the limit.
        for (int placed = 0; placed < limit; ++placed)
            ASSERT_TRUE(last = user.place(key, hole(8 + 3 * placed, 3 + 4 * placed))) << key;
        EXPECT_FALSE(user.place(key, hole(3, 12)));
        EXPECT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:" + alert));
        // A click away from the alert dismisses it, so that it is not in the way of the next drag.
        user.click({900, 700});
        user.drag(user.gripOn(*last), trashCan);
        EXPECT_TRUE(user.tile(key).enabled());
        user.wait(1000);
    }

    // Here the view is the reason for the refusal and not the number, as the board was emptied by
    // throwing the last meters away or had room for another.
    user.choose("schematicView");
    EXPECT_FALSE(user.place("multimeter", hole(3, 12)));
    EXPECT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:MULTIMETERS_ONLY_IN_COMPONENT_VIEW"));
}

TEST_F(Placing, AMetersBodyAndProbesMoveByThemselves)
{
    const Multimeter& meter = *user.place("multimeter", hole(8, 8))->asMultimeter();
    EXPECT_FALSE(user.find("infoBtn"));
    // The body moves by exactly 33,100 and does not snap to holes, and the meter's own position
    // stays at 424,304.
    move(meter, {33, 100});
    const QPointF black = user.gripOn(*user.find("blackProbeBtn"));
    // The mouse goes far beyond the board, but the probe ends in a hole: 424 + 560 = 984 and 304 -
    // 80 = 224, which is column 22 in row 6.
    user.drag(black, black + QPointF(2000, -75));
    EXPECT_EQ(user.circuit(), "|multimeter,424,304,0,33,100,0,0,560,-80,voltmeter*");
}

/// The tile root's trash can beside the board, and the pictures of parts that it is given to drag.
class TrashCanReach : public testing::Test, public Scene {
protected:
    TrashCanReach()
    {
        // Tells the root which area belongs to the board, where a part is to be spared even if the
        // can reaches under it.
        root.spareFromTrash(boardArea);
        // The verdict comes as an event when the part is let go. It is kept here for drop() to
        // return.
        root.listen(TrashableItemEvent::UP, [this](const TrashableItemEvent& event) { trashed_ = event.trashed; });
    }

    // Where the mouse holds the part, counted from its first terminal. The pick-up point turns
    // with the part, so it has to be turned by the same quarter turns.
    static QPointF gripOf(const Component& component)
    {
        return toQt(component.type().layout.pickup.turned(component.quarterTurns()));
    }

    /// Whether the part is trashed when let go with its first terminal there, and whether the lid was open then.
    std::pair<bool, bool> drop(ComponentView& view, QPointF terminal)
    {
        const QPointF grip = gripOf(view.component());
        // The button goes down far from the can before the part is handed over, so that the drag
        // starts without the lid being affected.
        press({900, 700});
        // With the grip as drag point, moving the mouse to terminal + grip puts the first terminal
        // exactly at the terminal asked for. The view has to be owned by a shared_ptr, as it is
        // passed on as one.
        root.setTrashableItemDragPoint(grip);
        root.setTrashableItem(view.shared_from_this());
        moveTo(terminal + grip);
        // Read before the release, because letting go closes the lid again.
        const bool open = !all<TrashCan>().empty() && all<TrashCan>().front()->currentLabel() == "openLid";
        release();
        // Takes the view out of the tile root, so that the caller can drop the same one again.
        view.removeFromParent();
        return {trashed_, open};
    }

    /// Whether what the part draws there, its dashed frames aside, lies over the can and off the board.
    bool isDrawnOverTheCan(const std::shared_ptr<ComponentView>& view) const
    {
        // The frame would count as ink although it is no part of the component. It is shown again
        // afterwards, so that the view given to drop() is unchanged.
        view->part("constructOutline").setVisible(false);
        const QImage opacity = opacityOf(view, can);
        view->part("constructOutline").setVisible(true);
        // A pixel counts if its centre is off the board and it is more than half opaque, 128 or
        // more of 255. Faint edges therefore do not decide.
        for (int y = 0; y < can.height(); ++y)
            for (int x = 0; x < can.width(); ++x)
                if (!boardArea.contains(can.topLeft() + QPointF(x + 0.5, y + 0.5)) && qGray(opacity.pixel(x, y)) > 127)
                    return true;
        return false;
    }

    // The comma loads the language first, since the tile root needs its texts while it is being
    // built.
    MarzelUI& root = (loadLanguage(), stage.add<MarzelUI>(clock));
    const Workspace workspace;
    static inline const QRect can{19, 29, 92, 100};
    const QRectF boardArea = Picture("CircuitBoard").part("board").stageBounds();

private:
    bool trashed_ = false;
};

/// The holes of the board's first three rows and columns, nearest the can.
std::vector<QPointF> holesNearTheCan()
{
    // Both whole bands, along the top and down the left, and not just the corner of three by
    // three.
    std::vector<QPointF> holes;
    for (int row = 0; row < holeRows; ++row)
        for (int column = 0; column < holeColumns; ++column)
            if (row < 3 || column < 3)
                holes.push_back(toQt(firstHolePosition) + QPointF(column, row) * holeSpacing);
    return holes;
}

// Drops each type in four rotations on the holes near the can, and expects the verdict to match
// the painted pixels in both directions: what lies over the can is taken, and what does not is
// kept.
TEST_F(TrashCanReach, TakesAPartOnlyWhereWhatItDrawsLiesOverTheCanBesideTheBoard)
{
    // right() of a QRect is its last pixel, 110 here, so the edge is at 111. Were there no
    // overlap, the rule that spares parts on the board would not be put to the test.
    ASSERT_LT(boardArea.left(), can.right() + 1) << "the can reaches over the board's edge";
    int taken = 0, kept = 0;
    for (const ComponentType& type : catalogue().first(54))
        for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns) {
            Component component(1, type);
            component.setRotation(90 * quarterTurns);
            const auto view = std::make_shared<ComponentView>(component, workspace);
            for (const QPointF hole : holesNearTheCan()) {
                if (!QRectF(QPointF(), Stage::size).contains(hole + gripOf(component)))
                    continue; // The mouse cannot hold it so.
                // The view has to be moved and refreshed before its pixels are looked at, and
                // looked at before drop() gives it to the tile root.
                component.moveTo(toVec2(hole));
                view->refresh();
                const bool overTheCan = isDrawnOverTheCan(view);
                const auto [trashed, lidOpen] = drop(*view, hole);
                EXPECT_EQ(trashed, overTheCan)
                    << type.key << " turned " << 90 * quarterTurns << " at " << hole.x() << ", " << hole.y();
                // The open lid is a promise to the user, so it has to agree with what then
                // happens.
                EXPECT_EQ(lidOpen, trashed)
                    << type.key << " turned " << 90 * quarterTurns << " at " << hole.x() << ", " << hole.y();
                ++(trashed ? taken : kept);
            }
            // Worked backwards from the grip: the can's centre less the turned pick-up point is
            // where the first terminal has to be for the mouse to be over the can.
            component.moveTo(toVec2(QPointF(can.center())) - type.layout.pickup.turned(quarterTurns));
            view->refresh();
            EXPECT_TRUE(drop(*view, toQt(component.position())).first)
                << type.key << " turned " << 90 * quarterTurns << " held over the can";
        }
    // 54 types in 4 rotations are 216 rounds, so this asks for about 93 kept drops in each and
    // shows that the holes were not skipped by the stage check.
    EXPECT_GT(kept, 20'000);
    EXPECT_GT(taken, 0);
}

TEST_F(TrashCanReach, KeepsTheBuzzerTurnedEitherWayBesideTheCanAndTakesItOverTheCan)
{
    for (const int rotation : {90, -90}) {
        Component buzzer(1, *findComponentType("buzzer"));
        buzzer.setRotation(rotation);
        const auto view = std::make_shared<ComponentView>(buzzer, workspace);
        // How far the other terminal rises above the first. For a part 120 long this is 0 at a
        // rotation of 90 and -120 at -90; taking it off moves the part down by as much, so the
        // upper terminal is in the row meant.
        const double top = std::min(0.0, buzzer.type().layout.terminals.back().offset.turned(buzzer.quarterTurns()).y);
        for (const int row : {0, 1, 2, 3}) {
            // Its terminals in the first column, the upper one in that row.
            buzzer.moveTo(firstHolePosition + Vec2{0, row * holeSpacing - top});
            view->refresh();
            EXPECT_FALSE(drop(*view, toQt(buzzer.position())).first) << rotation << " from row " << row;
        }
        // Held with the grip over the can's centre, the same buzzer has to be taken, so sparing it
        // beside the can does not keep it from being thrown away.
        buzzer.moveTo(toVec2(QPointF(can.center())) - buzzer.type().layout.pickup.turned(buzzer.quarterTurns()));
        view->refresh();
        EXPECT_TRUE(drop(*view, toQt(buzzer.position())).first) << rotation;
    }
}

} // namespace
} // namespace voltara
