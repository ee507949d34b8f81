/*
 * Checks on the bare model, without a user, how holes are found and how wires and components join
 * a board. Both are first created on the board and given their holes, then checked, and attached
 * only if the check passes; attaching is what cuts the wires. Holes are numbered 22 to a row, so
 * hole 47 is row 3, column 3, at (224, 104).
 */
#include "app/board/model/CircuitText.h"
#include "app/board/model/Placing.h"
#include "app/board/model/Wiring.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

// Stands for a failed check. It cannot be mistaken for wires, whose text is empty or starts with a
// bar.
constexpr std::string_view refused = "refused";

std::string wiresOf(const Board& board)
{
    const std::string text = createCircuitData(board);
    return text.substr(text.find('*') + 1);
}

TEST(Holes, TheNearestIsFoundUpToHalfASpacingOffTheGrid)
{
    Board board;
    // A hole reaches 20 px to each side; its left and top edges belong to it, its right and bottom
    // edges do not. Hole 1 at (144, 24) begins at (124, 4), while (164, 44) is already hole 24.
    // Hole 418 at (984, 744) ends just before x = 1004.
    const std::vector<std::pair<Vec2, int>> cases{{{124, 4}, 1},    {{123, 24}, 0},   {{144, 3}, 0},
                                                  {{164, 44}, 24},  {{163.9, 24}, 1}, {{1003, 763}, 418},
                                                  {{1004, 744}, 0}, {{984, 764}, 0}};
    for (const auto& [position, number] : cases) {
        const BoardHole* hole = board.getNearestHole(position);
        EXPECT_EQ(hole ? hole->number : 0, number) << position.x << ", " << position.y;
    }

    const AnchorPoint& anchor = board.createNewLine(board.hole(1), board.hole(1)).point1();
    // 121 px across beats 120 px down, so the row wins; at 120 px each, the column does.
    EXPECT_EQ(board.getNearestHoleInLine({265, 144}, anchor), &board.hole(1, 4));
    EXPECT_EQ(board.getNearestHoleInLine({264, 144}, anchor), &board.hole(4, 1));
}

TEST(Board, GivesEachMeterTheLowestFreeNumberAndNeverReusesAComponentsNumber)
{
    Board board;
    const auto addMeter = [&] { return board.createNewComponent(*findComponentType("multimeter")).asMultimeter(); };
    addMeter();
    Multimeter* second = addMeter();
    addMeter();
    // The pointer has outlived another addMeter(), so adding a component must not move the earlier
    // ones in memory.
    board.deleteFromBoard(*second);
    const Multimeter* next = addMeter();
    EXPECT_EQ(next->multimeterNumber(), 2);
    EXPECT_EQ(next->point2().branchIndex, 7);
    EXPECT_EQ(next->number(), 4);
}

TEST(Board, BatteriesOldAndNewFollowTheBatteryType)
{
    Board board;
    const Component& old = board.createNewComponent(*findComponentType("battery9V"));
    EXPECT_EQ(old.resistance, 0);
    board.setBatteryType(BatteryType::Normal);
    EXPECT_EQ(old.coldResistance, 4);
    EXPECT_EQ(board.createNewComponent(*findComponentType("battery12V")).resistance, 0.05);
}

TEST(Wiring, ANewWireIsRefusedOrCutsAndIsCut)
{
    struct Case {
        std::string_view what, before;
        int from, to;
        std::string_view wires;
    };
    // In the crossing, both wires pass hole 25 without an end there, so neither is cut. Where an
    // old wire ends in 25, the new one is cut instead, and its pieces run upwards from 23 though
    // it was drawn from 27. The resistor covers holes 47 to 49, so that stretch drops out of a
    // wire led through it.
    const std::vector<Case> cases{
        {"no length", "*", 5, 5, refused},
        {"end to end", "*|hole1,hole4", 4, 6, "|hole1,hole4|hole4,hole6"},
        {"overlapping", "*|hole1,hole4", 6, 3, refused},
        {"crossing", "*|hole23,hole27", 3, 47, "|hole23,hole27|hole3,hole47"},
        {"ending on a wire", "*|hole23,hole27", 3, 25, "|hole3,hole25|hole23,hole25|hole25,hole27"},
        {"passing an end", "*|hole3,hole25", 27, 23, "|hole3,hole25|hole23,hole25|hole25,hole27"},
        {"through a resistor", "|resistor10Ohm,224,104,0*", 45, 52, "|hole45,hole47|hole49,hole52"},
        {"into a terminal's slot", "|resistor10Ohm,224,104,0*", 47, 52, refused},
        {"ending inside a battery", "|battery6V,224,104,0*", 4, 48, refused},
        {"through a probe", "|multimeter,224,104,0,0,0,0,0,0,80,ammeter*", 45, 49, "|hole45,hole47|hole47,hole49"},
        {"through a probe on a wire", "|multimeter,224,104,0,0,0,0,0,400,0,ammeter*|hole3,hole91", 45, 49,
         "|hole3,hole91|hole45,hole49"},
    };
    for (const auto& [what, before, from, to, wires] : cases) {
        Board board;
        ASSERT_TRUE(buildCircuit(board, before)) << what;
        Wire& wire = board.createNewLine(board.hole(from), board.hole(to));
        const bool valid = isLinePositionValid(board, wire);
        if (valid)
            attachLineToBoard(board, wire);
        EXPECT_EQ(valid ? wiresOf(board) : refused, wires) << what;
    }
}

TEST(Placing, ANewComponentIsRefusedOrClearsItsWay)
{
    struct Case {
        std::string_view what, before, key;
        int rotation;
        std::string_view wires;
    };
    // Each goes with its first terminal into hole 47.
    const std::vector<Case> cases{
        {"off the board", "*", "heater", 180, refused},
        {"on a wire", "*|hole45,hole52", "lampClear5W", 0, "|hole45,hole47|hole49,hole52"},
        {"across a crossing", "*|hole45,hole52|hole3,hole113", "lampClear5W", 90,
         "|hole45,hole47|hole47,hole52|hole3,hole47|hole91,hole113"},
        {"over a wire's end", "*|hole4,hole48", "lampClear5W", 0, refused},
        {"over a probe", "|multimeter,264,104,0,0,0,0,0,0,80,ammeter*", "lampClear5W", 0, refused},
        {"ending under a lamp", "|lampClear5W,184,104,0*", "resistor10Ohm", 90, refused},
        {"end to end", "|resistor10Ohm,144,104,0*", "lampClear5W", 0, ""},
        {"in a taken slot", "|fuse1A,224,104,0*", "SPDTSwitch", 0, refused},
        {"a changeover on wires", "*|hole45,hole48|hole26,hole30", "SPDTSwitch", 0, "|hole45,hole47|hole27,hole30"},
        {"a wiper on a wire", "*|hole4,hole114", "variableResistor10Ohm", 0, "|hole70,hole114"},
        {"a meter anywhere", "|fuse1A,224,104,0*|hole7,hole95", "multimeter", 0, "|hole7,hole95"},
    };
    // Turned by 90, the lamp covers holes 47 to 91: the wire along the row is only split at 47,
    // while the one down the column loses the piece from 47 to 91. A wiper lies one row down and
    // one column right of hole 47, in hole 70.
    for (const auto& [what, before, key, rotation, wires] : cases) {
        Board board;
        ASSERT_TRUE(buildCircuit(board, before)) << what;
        Component& component = board.createNewComponent(*findComponentType(key));
        component.moveTo(board.hole(47).position());
        if (rotation != 0)
            component.setRotation(rotation);
        // Comes after moving and turning, since the holes follow from where the points then lie.
        findHolesUnderPoints(board, component);
        const bool valid = areComponentHolesValid(board, component);
        if (valid)
            attachComponentToBoard(board, component);
        EXPECT_EQ(valid ? wiresOf(board) : refused, wires) << what;
        // Only attaching marks points as on the board, so after a refusal all of them must still
        // be off it.
        for (const AnchorPoint& point : component.points())
            EXPECT_EQ(point.onBoard, valid) << what;
    }
}

} // namespace
} // namespace voltara
