/*
 * Draws, drags and erases wires and parts through a simulated user and compares the circuit text
 * that results, in which parts stand before the star and wires after it. The grid has 22 columns,
 * 40 px apart, and numbers run along the rows: hole(3, 5) is number 2 * 22 + 5 = 49 at (304, 104).
 * Sounds, undo steps and pixels do not show in the text, so some tests ask for them directly.
 */
#include "app/board/ComponentView.h"
#include "app/board/Sounds.h"
#include "app/shell/Document.h"
#include "tests/app/support/BoardInvariants.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

using testing::ElementsAre;

class Wires : public testing::Test {
protected:
    // Runs after each test, so a test may end with any circuit as long as the board is sound.
    void TearDown() override { EXPECT_TRUE(boardIsSound(user)); }

    User user;
};

TEST_F(Wires, AreDrawnAlongTheNearerOfRowAndColumn)
{
    // Starts 12 px off hole 1 and still snaps to it. The end lies 160 px across but only 80 px
    // down from that hole, so the wire keeps to the row and ends in column 5.
    user.drawWire(hole(1, 1) + QPointF(12, 12), hole(3, 5));
    // Far below the board the end stops at the last row: row 19, column 5 is hole 18 * 22 + 5 =
    // 401.
    user.drawWire(hole(1, 5), {400, 9000});
    user.drawWire(hole(8, 8), hole(8, 8));
    EXPECT_EQ(user.circuit(), "*|hole1,hole5|hole5,hole401");
    EXPECT_THAT(user.audio.takePlayed(),
                ElementsAre(sound::PopSound, sound::PopSound, sound::InvalidPositionWarningSound));
}

TEST_F(Wires, AreDraggedWholeOrByAnEndAndReturnFromWhereTheyCannotLie)
{
    struct Case {
        std::string_view what;
        QPointF from, to;
        std::string_view after;
    };
    constexpr std::string_view before = "*|hole45,hole49";
    // The wire lies in row 3, columns 1 to 5. Moved by three rows and one column, its numbers grow
    // by 3 * 22 + 1 = 67, to 112 and 116. Nineteen columns to the right would need column 24 of
    // 22, so it returns. An end dragged to hole(9, 2) is 240 px down but 40 px across from the
    // fixed end, so it lands in column 1, at hole 177.
    for (const auto& [what, from, to, after] : {
             Case{"whole", hole(3, 3) + QPointF(0, 18), hole(6, 4) + QPointF(0, 18), "*|hole112,hole116"},
             Case{"off the board", hole(3, 2), hole(3, 21), before},
             Case{"clicked in the first column", hole(3, 1) + QPointF(16, 0), hole(3, 1) + QPointF(16, 0), before},
             Case{"into the trash", hole(3, 3), {60, 80}, "*"},
             Case{"by an end", hole(3, 5), hole(9, 2), "*|hole45,hole177"},
             Case{"onto its other end", hole(3, 5), hole(3, 1), before},
         }) {
        user.startWith(before);
        user.drag(from, to);
        EXPECT_EQ(user.circuit(), after) << what;
    }
}

TEST_F(Wires, AnEndCanBeTakenFromUnderATerminal)
{
    user.startWith("*|hole45,hole49");
    user.place("resistor10Ohm", hole(3, 5));
    // Hole 49 holds both the wire's end and the resistor's terminal; the drag must move the end
    // and leave the resistor at x = 304.
    user.drag(hole(3, 5), hole(3, 3));
    EXPECT_EQ(user.circuit(), "|resistor10Ohm,304,104,0*|hole45,hole47");
}

TEST_F(Wires, OneShortenedInSchematicViewIsNotGrabbedWhereItWas)
{
    user.startWith("*|hole45,hole55");
    user.choose("schematicView");
    user.drag(hole(3, 11), hole(3, 3));
    // Column 8 lay under the wire until it was cut back to column 3, so a press area left at the
    // old length would be caught here.
    user.drag(hole(3, 8), hole(8, 8));
    EXPECT_EQ(user.circuit(), "*|hole45,hole47");
}

TEST_F(Wires, ASchematicMarksJunctionsButNotCornersOrWipers)
{
    user.startWith("|variableResistor10Ohm,504,224,0*|hole45,hole47|hole47,hole91|hole91,hole93|hole91,hole135"
                   "|hole143,hole187");
    user.choose("schematicView");
    // Hole 91 joins three wires. Hole 47 joins two at a corner, and hole 143 joins a wire to the
    // wiper, whose two points share that hole, so neither counts as a node.
    for (const PointView* point : user.all<PointView>())
        EXPECT_EQ(point->currentLabel() == "schematicPointAsNode", point->point().hole->number == 91);
}

TEST_F(Wires, TheEraserTakesWhatItsRectangleTouchesInOneStep)
{
    constexpr std::string_view before = "|lampClear5W,424,304,0|resistor10Ohm,744,304,0"
                                        "|multimeter,424,504,0,0,0,0,0,160,0,voltmeter*|hole45,hole49|hole115,hole119";
    user.startWith(before);
    user.choose("eraserTool");
    user.drag({900, 50}, {950, 120});
    EXPECT_FALSE(user.workbench().document().hasUnsavedChanges());

    // Dragged from bottom right to top left, so the corners come in reverse order. The rectangle
    // meets the lamp, the meter's probe at (424, 504) and the wire along y = 224.
    user.drag({520, 520}, {330, 200});
    EXPECT_EQ(user.circuit(), "|resistor10Ohm,744,304,0*|hole45,hole49");
    user.click(hole(3, 3));
    user.click(hole(8, 17));
    EXPECT_EQ(user.circuit(), "*");
    // One undo for the rectangle with its three items and one for each click.
    for (int step = 0; step < 3; ++step)
        user.choose("undoTool");
    EXPECT_EQ(user.circuit(), before);
}

TEST_F(Wires, TheEraserTakesAPartWhereItIsDrawnAndNowhereElse)
{
    // Where a lamp of its own draws, off its terminals' rings, and where nothing is drawn within its press area,
    // which is a square round the round lamp.
    Component lamp(1, *findComponentType("lampClear5W"));
    lamp.moveTo({424, 304});
    const Workspace workspace;
    const auto view = std::make_shared<ComponentView>(lamp, workspace);
    view->refresh();
    const QRectF button = view->part("btn").stageBounds();
    const std::vector<QPointF> terminals = view->terminalPositions();
    view->part("constructOutline").setVisible(false);
    const QRect area = view->stageBounds().toAlignedRect();
    const QImage opacity = Scene::opacityOf(view, area);
    const auto opacityAt = [&](QPoint at) { return qGray(opacity.pixel(at - area.topLeft())); };
    std::optional<QPoint> drawn, bare;
    // Stays two pixels inside the area, since the 5 by 5 neighbourhood read below would otherwise
    // leave the image.
    for (int y = area.top() + 2; y < area.bottom() - 1; ++y)
        for (int x = area.left() + 2; x < area.right() - 1; ++x) {
            const QPoint at(x, y);
            const QRectF square(at - QPoint(1, 1), QSizeF(3, 3));
            const auto onItsRing = [&](QPointF terminal) { return QLineF(terminal, at).length() < 12; };
            if (!drawn && opacityAt(at) > 191 && std::ranges::none_of(terminals, onItsRing))
                drawn = at;
            // The drag later covers 3 by 3 pixels, so one more clear pixel all round keeps it off
            // the soft edges of the drawing.
            bool untouched = button.contains(square);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    untouched = untouched && opacityAt(at + QPoint(dx, dy)) <= 5;
            if (!bare && untouched)
                bare = at;
        }
    ASSERT_TRUE(drawn && bare);

    user.startWith("|lampClear5W,424,304,0*");
    user.choose("eraserTool");
    user.drag(*bare - QPoint(1, 1), *bare + QPoint(1, 1));
    EXPECT_EQ(user.circuit(), "|lampClear5W,424,304,0*") << "nothing is drawn there";
    user.drag(*drawn - QPoint(1, 1), *drawn + QPoint(1, 1));
    EXPECT_EQ(user.circuit(), "*");

    user.startWith("|lampClear5W,424,304,0*");
    user.choose("schematicView");
    user.choose("eraserTool");
    const ComponentView& symbol = user.view().viewOf(*user.board().components().front());
    const QRectF press = symbol.part("btn").stageBounds();
    std::optional<QPointF> between;
    for (double y = press.top() + 1; !between && y < press.bottom() - 1; ++y)
        for (double x = press.left() + 1; !between && x < press.right() - 1; ++x)
            if (!symbol.liesIn(QRectF(x - 2, y - 2, 5, 5)))
                between = QPointF(x, y);
    ASSERT_TRUE(between);
    user.click(*between);
    EXPECT_EQ(user.circuit(), "*") << "a symbol is taken anywhere within its press area, between its lines too";
}

/// The rectangle that a pupil drags round a part laid along a row: from terminal to terminal, as high as the part
/// shows in the view.
QRectF boxRound(const ComponentView& part, bool schematic)
{
    const std::vector<QPointF> terminals = part.terminalPositions();
    const QRectF shown = part.part(schematic ? "btn" : "graphic").stageBounds();
    // Two pixels beyond the terminals, so the box reaches into whatever joins there: for the
    // resistor from 704 to 784 it ends at 786, over the lamp that starts at 784.
    return QRectF(QPointF(terminals.front().x(), shown.top()), QPointF(terminals.back().x(), shown.bottom()))
        .adjusted(-2, 0, 2, 0);
}

TEST_F(Wires, TheEraserTakesAPartByWhatItShowsNeverByTheRingsWhereWiresAndNeighboursJoinItNorByItsLabel)
{
    struct Case {
        std::string_view what, before, after;
    };
    for (const bool schematic : {false, true})
        for (const auto& [what, before, after] : {
                 Case{"the resistor that shares a hole with the lamp", "|resistor1kOhm,704,304,0|lampRed10W,784,304,0*",
                      "|lampRed10W,784,304,0*"},
                 Case{"the upper of two resistors in neighbouring rows",
                      "|resistor100Ohm,304,384,0|resistor100Ohm,304,424,0*", "|resistor100Ohm,304,424,0*"},
             }) {
            user.startWith(before);
            if (schematic)
                user.choose("schematicView");
            user.choose("eraserTool");
            const QRectF box = boxRound(user.view().viewOf(*user.board().components().front()), schematic);
            user.drag(box.topLeft(), box.bottomRight());
            EXPECT_EQ(user.circuit(), after) << "a box round " << what << (schematic ? ", in the schematic view" : "");
            user.choose("componentView");
        }

    // A click on a wire where it leaves the ring round a terminal.
    for (const std::string_view key : {"lampClear5W", "resistor10Ohm", "SPSTSwitch", "battery6V"})
        for (const int fromTheTerminal : {7, 8, 9}) {
            const std::string part = "|" + std::string(key) + ",464,304,0*";
            user.startWith(part);
            const Component& component = *user.board().components().front();
            const QPointF terminal = toQt(component.point(1).position);
            const QPointF along = terminal - toQt(component.point(2).position);
            // Unit vector from the second terminal to the first, so the wire leads away from the
            // part. For the resistor from x = 464 to 544 it is (-1, 0): the wire runs to 424 and
            // the clicks fall at 457, 456 and 455.
            const QPointF away = along / std::hypot(along.x(), along.y());
            user.drawWire(terminal, terminal + away * holeSpacing);
            user.choose("eraserTool");
            user.click(terminal + away * fromTheTerminal);
            EXPECT_EQ(user.circuit(), part) << "the wire alone, " << fromTheTerminal << " px from the " << key;
        }
}

TEST_F(Wires, TheEraserRectangleLiesOverTheMenusToo)
{
    user.choose("eraserTool");
    // Within the rectangle from (300, 300) to (10, 10), but on a menu to the left of the board.
    const QPoint onATile(20, 100);
    const QColor tile = user.screenshot().pixelColor(onATile);
    user.press({300, 300});
    user.moveTo({10, 10});
    const QColor erasing = user.screenshot().pixelColor(onATile);
    EXPECT_GT(erasing.lightness(), tile.lightness() + 5) << "lightened by the white rectangle";
    user.release();
    EXPECT_EQ(user.screenshot().pixelColor(onATile), tile);
}

} // namespace
} // namespace voltara
