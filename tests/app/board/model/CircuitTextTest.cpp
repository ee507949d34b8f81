/*
 * Writes boards as text and reads them back, and checks that a faulty text is refused without
 * touching the board. A text lists the parts with type, x, y and rotation, and seven more fields
 * for a multimeter, then a star, then the wires as pairs of holes. Reading replaces what the board
 * held, so one board can serve several texts.
 */
#include "app/board/model/CircuitText.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

constexpr std::string_view circuit = "|battery6V,224,104,0|relay,544,424,-90|variableResistor1kOhm,744,224,-180"
                                     "|multimeter,224,304,0,12.5,-80,0,0,80,0,ohmmeter*|hole47,hole157|hole159,hole49";

TEST(CircuitText, ReadsBackAsItWasWritten)
{
    Board board;
    for (const std::string_view text : {circuit, emptyCircuitData}) {
        ASSERT_TRUE(buildCircuit(board, text));
        EXPECT_EQ(createCircuitData(board), text);
    }
    // Numbers are read in several spellings but written in one: 270 becomes -90, 2.24e2 becomes
    // 224 and -0 becomes 0.
    ASSERT_TRUE(buildCircuit(board, "|lampClear5W,224,304,270|motor,2.24e2,504,-0*"));
    EXPECT_EQ(createCircuitData(board), "|lampClear5W,224,304,-90|motor,224,504,0*");
}

TEST(CircuitText, PutsEveryPointInItsSlot)
{
    Board board;
    ASSERT_TRUE(buildCircuit(board, circuit));
    const Component& relay = *board.components()[1];
    const Component& dial = *board.components()[2];
    const Multimeter& meter = *board.multimeters()[0];
    EXPECT_EQ(board.hole(47).branches[slot::right], &board.components()[0]->point1());
    // The wire comes up from hole 159 in row 8 to hole 49 in row 3, so it leaves hole 49
    // downwards.
    EXPECT_EQ(board.hole(49).branches[slot::down], &board.wires()[1]->point2());
    EXPECT_EQ(board.hole(11, 11).branches[slot::up], &relay.point1());
    EXPECT_EQ(board.hole(8, 15).branches[slot::down], &relay.point(5));
    EXPECT_EQ(board.hole(5, 15).branches[slot::down], &dial.point2());
    // Turned by 180 about hole(6, 16), the dial has points 2 and 3 together one row up and one
    // column left, so the second of them needs a slot of its own.
    EXPECT_EQ(board.hole(5, 15).branches[slot::secondWiper], &dial.point(3));
    EXPECT_EQ(board.hole(159).branches[slot::firstProbe + 1], &meter.point2());
}

TEST(CircuitText, AFaultyTextLeavesTheBoardAsItWas)
{
    Board board;
    ASSERT_TRUE(buildCircuit(board, circuit));
    // The battery at x = 984 starts in the last column and would end beyond it, and x = 230 is 6
    // px off a hole. Holes 22 and 23 have neighbouring numbers but lie in different rows. The last
    // wire, from 47 to 48, runs under the battery.
    for (const std::string_view text : {"",
                                        "|battery6V,224,104,0",
                                        "**",
                                        "battery6V,224,104,0*",
                                        "|*",
                                        "|battery6V,224,104*",
                                        "|battery6V,224,104,0,0*",
                                        "|multimeter,224,304,0*",
                                        "|battery7V,224,104,0*",
                                        "|battery6V,nan,104,0*",
                                        "|battery6V,224,104,inf*",
                                        "|battery6V,1e999,104,0*",
                                        "|battery6V,224 ,104,0*",
                                        "|battery6V,224,104,45*",
                                        "|battery6V,984,104,0*",
                                        "|battery6V,230,104,0*",
                                        "|battery6V,224,104,0|lampClear5W,224,104,0*",
                                        "|multimeter,224,304,0,0,0,0,0,80,0,wattmeter*",
                                        "|multimeter,224,304,0,0,0,-120,0,80,0,ammeter*",
                                        "|multimeter,224,304,0,1e30,0,0,0,80,0,ammeter*",
                                        "*|hole1",
                                        "*|hole1,hole2,hole3",
                                        "*|hole0,hole2",
                                        "*|hole01,hole2",
                                        "*|hole418,hole419",
                                        "*|hole1,hole24",
                                        "*|hole22,hole23",
                                        "*|hole5,hole5",
                                        "*|hole1,hole3|hole1,hole5",
                                        "|battery6V,224,104,0*|hole47,hole48"}) {
        EXPECT_TRUE(findFaultInCircuitData(text)) << text;
        EXPECT_FALSE(buildCircuit(board, text)) << text;
        // Some faults come after a good part, so a reader that placed parts as it went would fail
        // here.
        EXPECT_EQ(createCircuitData(board), circuit) << text;
    }
}

TEST(CircuitText, TheLimitsDoNotApplyButAFourthMeterTakesNoSlots)
{
    std::string text;
    for (int row = 0; row < 5; ++row)
        text += "|battery9V,224," + std::to_string(104 + row * 40) + ",0";
    for (int meter = 0; meter < 4; ++meter)
        text += "|multimeter,224,504,0,0,0,0,0,80,0,voltmeter";
    Board board;
    ASSERT_TRUE(buildCircuit(board, text + '*'));
    EXPECT_EQ(createCircuitData(board), text + '*');
    // One probe from each of the first three meters. The fourth is still kept and written back,
    // but its points are in no slot.
    EXPECT_EQ(findNumberOfPointsInHole(*board.getNearestHole({224, 504})), 3);
    EXPECT_FALSE(board.multimeters()[3]->point1().onBoard);

    // The star is added only at each use, so the text can still grow here.
    for (int meter = 0; meter < 1000; ++meter)
        text += "|multimeter,224,504,0,0,0,0,0,80,0,voltmeter";
    EXPECT_TRUE(findFaultInCircuitData(text + '*')) << "a small file must not fill the memory";
}

} // namespace
} // namespace voltara
