/*
 * Checks the solver on small circuits whose results can be worked out by hand. The first test
 * reads its boards from circuit texts in a table, while the others wire up a bench by hole number,
 * where parts that name the same hole are joined. Currents and batteries to blow are looked at
 * after a solve, and meter values are then read from the solver, so a changed circuit has to be
 * solved again before its new results count. The later tests push the solver to its limits and
 * check which failure it reports and what it leaves behind.
 */
#include "app/board/model/CircuitText.h"
#include "tests/app/simulation/solver/Bench.h"

#include <gmock/gmock.h>

#include <cmath>

namespace voltara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Example {
    const char* name;
    BatteryType batteries;
    const char* text;
    std::vector<std::pair<int, double>> currents{}; ///< By a component's place in the text.
    // Must be set for an example whose text has a multimeter, because the test dereferences it for
    // each meter on the board.
    std::optional<double> reading{};
    bool batteryBlows = false;
};

// A battery type that is left out is value-initialised, so it is the enumerator with the value 0.
// In the reversed buzzer example the lamp still carries 6 / 7.2, about 0.833 A, while the buzzer
// beside it carries nothing.
const Example examples[]{
    {.name = "a wire across a lamp",
     .text = "|battery6V,224,104,0|lampClear5W,224,304,0*|hole47,hole157|hole157,hole201|hole49,hole159"
             "|hole159,hole203|hole201,hole203",
     .currents = {{0, 0}, {1, 0}},
     .batteryBlows = true},
    {.name = "an ohmmeter across a bridged resistor",
     .text = "|resistor100Ohm,224,304,0|multimeter,224,304,0,0,0,0,0,80,0,ohmmeter*|hole157,hole201|hole159,hole203"
             "|hole201,hole203",
     .reading = 0},
    {.name = "parts that wires bridge",
     .text = "|battery9V,344,224,-90|lampClear20W,744,424,180|resistor10Ohm,544,24,0|resistor1kOhm,544,224,90"
             "|resistor500Ohm,344,424,-90*|hole72,hole6|hole1,hole6|hole221,hole226|hole234,hole231|hole121,hole11"
             "|hole126,hole121|hole6,hole11|hole221,hole111|hole13,hole16|hole226,hole231|hole116,hole111"
             "|hole165,hole231|hole126,hole16|hole182,hole116|hole126,hole236",
     .currents = {{2, 0}, {4, 0}}},
    {.name = "a bridge whose middle would touch the battery",
     .batteries = BatteryType::Normal,
     .text = "|battery1_5V,344,224,180|fuse10A,344,224,-90|lampClear10W,344,224,90|resistor100Ohm,344,24,0"
             "|fuse10A,544,424,-90|lampClear5W,144,24,0|lampClear5W,544,224,180|resistor10kOhm,544,224,-90*"
             "|hole50,hole6|hole160,hole226|hole8,hole11|hole165,hole121|hole221,hole111|hole3,hole6|hole221,hole226"
             "|hole119,hole116|hole1,hole111|hole77,hole11|hole231,hole226",
     .currents = {{0, -0.38636}}},
    {.name = "a battery that is being charged",
     .batteries = BatteryType::Normal,
     .text = "|battery12V,224,104,0|battery6V,224,384,0|resistor10Ohm,224,224,90"
             "|multimeter,304,384,0,0,0,0,0,-80,0,voltmeter*|hole47,hole113|hole157,hole201|hole49,hole203",
     .reading = -6.99585},
    {.name = "a reversed buzzer beside a lamp",
     .text = "|battery6V,224,104,0|lampClear5W,224,304,0|buzzer,344,424,180*|hole47,hole157|hole157,hole223"
             "|hole49,hole50|hole50,hole160|hole160,hole226|hole159,hole160",
     .currents = {{1, 6 / 7.2}, {2, 0}}},
    {.name = "an open switch before a buzzer",
     .text = "|battery6V,224,104,0|SPSTSwitch,224,304,0|buzzer,304,304,0|multimeter,224,304,0,0,0,0,0,80,0,voltmeter*"
             "|hole47,hole157|hole49,hole52|hole52,hole162",
     .reading = 6},
};

TEST(Solver, SolvesBoardsThatAreEasyToGetWrong)
{
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        Bench bench;
        bench.board.setBatteryType(example.batteries);
        ASSERT_TRUE(buildCircuit(bench.board, example.text));
        // The expected values assume connected batteries, whatever state the text leaves them in.
        for (const auto& part : bench.board.components())
            if (part->isBattery())
                part->setState(State::Connected);

        const SolveResult result = bench.solver.solve();
        EXPECT_FALSE(result.failure);
        // The flag converts to 0 or 1, so an example expects either no battery to blow or exactly
        // one.
        EXPECT_EQ(result.batteriesToBlow.size(), example.batteryBlows);
        // The tolerance is relative: a reading of 6 may be off by 0.00012, but an expected 0 has
        // to be met exactly.
        for (const auto& [index, amperes] : example.currents)
            EXPECT_NEAR(bench.board.components()[index]->current, amperes, std::abs(amperes) * 2e-5);
        for (const auto& meter : bench.board.multimeters())
            EXPECT_NEAR(bench.solver.read(*meter).value, *example.reading, std::abs(*example.reading) * 2e-5);
    }
}

TEST(Solver, WiresSideBySideShareTheCurrentEqually)
{
    Bench bench;
    bench.add("battery12V", {1, 2});
    bench.add("resistor10Ohm", {1, 3});
    // 12 V across 10 ohms gives 1.2 A, or 0.4 A for each of three wires. The middle one is drawn
    // from hole 2 to hole 3, against the flow, so its current is negative.
    const std::array wires{&bench.wire(3, 2), &bench.wire(2, 3), &bench.wire(3, 2)};
    bench.solver.solve();
    EXPECT_NEAR(wires[0]->current, 0.4, 1e-12);
    EXPECT_NEAR(wires[1]->current, -0.4, 1e-12);
    EXPECT_NEAR(wires[2]->current, 0.4, 1e-12);
}

TEST(Solver, ADialThatReachesItsEndStopPutsBatteriesInParallel)
{
    Bench bench;
    bench.board.setBatteryType(BatteryType::Normal);
    Component& first = bench.add("battery6V", {1, 2});
    Component& second = bench.add("battery9V", {3, 2});
    Component& dial = bench.add("variableResistor10Ohm", {1, 3, 3, 4});
    dial.setDialAngle(Component::fullDialAngle);
    EXPECT_THAT(bench.solver.solve().batteriesToBlow, IsEmpty());
    // The batteries differ by 3 V, and the 16 ohms are the dial's 10 plus 6 inside the two
    // batteries. The current is positive because the 9 V battery drives it backwards through the 6
    // V one.
    EXPECT_DOUBLE_EQ(first.current, 3.0 / 16);
    // At 0 the dial puts nothing between holes 1 and 3, so batteries of unequal voltage share both
    // ends and both are expected to blow.
    dial.setDialAngle(0);
    EXPECT_THAT(bench.solver.solve().batteriesToBlow, UnorderedElementsAre(&first, &second));
}

TEST(Solver, ABatterySurvivesExactly1200Amperes)
{
    Bench bench;
    Component& battery = bench.add("battery12V", {1, 2});
    bench.add("fuse1A", {1, 2});
    // Turned against the battery, so it conducts nothing and the fuse alone sets the 1200 A.
    bench.add("buzzer", {2, 1});
    EXPECT_THAT(bench.solver.solve().batteriesToBlow, IsEmpty());

    // Adds 12 V / 10,000 ohms, just 1.2 mA, which is enough to go over the limit. The ohmmeter
    // lies straight across the same battery, yet its own fuse is expected to last.
    bench.add("resistor10kOhm", {1, 2});
    const Multimeter& meter = bench.meter(MeterSetting::Ohmmeter, 1, 2);
    EXPECT_THAT(bench.solver.solve().batteriesToBlow, ElementsAre(&battery));
    EXPECT_FALSE(bench.solver.read(meter).fuseShouldBlow);
}

TEST(Solver, AnOhmmeterFindsABuzzerOneWayOnly)
{
    Bench bench;
    bench.add("buzzer", {1, 2});
    const Multimeter& forwards = bench.meter(MeterSetting::Ohmmeter, 1, 2);
    const Multimeter& backwards = bench.meter(MeterSetting::Ohmmeter, 2, 1);
    bench.solver.solve();
    EXPECT_EQ(bench.solver.read(forwards).value, 750'000);
    EXPECT_EQ(bench.solver.read(backwards).value, INFINITY);
}

TEST(Solver, RoundingLeavesNothingAcrossABalancedBridge)
{
    Bench bench;
    bench.board.setBatteryType(BatteryType::Normal);
    bench.add("battery9V", {1, 2});
    // Both dials divide the 9 V at the same angle, so holes 3 and 4 have equal voltage although
    // the resistances differ 400 times. Any rounding difference between the two must come out as
    // exactly 0, or the lamp would carry a tiny current and the ohmmeter would seem to touch a
    // live circuit.
    bench.add("variableResistor10kOhm", {1, 3, 3, 2}).setDialAngle(100);
    bench.add("variableResistor25Ohm", {1, 4, 4, 2}).setDialAngle(100);
    const Component& lamp = bench.add("lampClear5W", {3, 4});
    const Multimeter& voltmeter = bench.meter(MeterSetting::Voltmeter, 3, 4);
    const Multimeter& ohmmeter = bench.meter(MeterSetting::Ohmmeter, 3, 4);
    Multimeter& acrossBattery = bench.meter(MeterSetting::Ohmmeter, 1, 2);
    bench.solver.solve();
    EXPECT_EQ(lamp.current, 0);
    EXPECT_EQ(bench.solver.read(voltmeter).value, 0);
    EXPECT_FALSE(bench.solver.read(ohmmeter).fuseShouldBlow);
    EXPECT_TRUE(bench.solver.read(acrossBattery).fuseShouldBlow);
    // The flag is set after the solve and takes effect at the next read, without solving again.
    acrossBattery.hasBlown = true;
    EXPECT_FALSE(bench.solver.read(acrossBattery).fuseShouldBlow);
}

TEST(Solver, CopesWithMoreBatteriesAndMetersThanTheLimits)
{
    Bench bench;
    for (int hole = 1; hole <= 8; ++hole)
        bench.add("battery1_5V", {hole, hole + 1});
    bench.add("resistor1kOhm", {1, 9});
    for (int count = 0; count < 5; ++count)
        bench.meter(MeterSetting::Voltmeter, 1, 9);
    bench.solver.solve();
    // Eight batteries of 1.5 V in a row give 12 V. A meter numbered 0 is expected to read 0, and
    // the others the full voltage.
    for (const auto& meter : bench.board.multimeters())
        EXPECT_DOUBLE_EQ(bench.solver.read(*meter).value, meter->multimeterNumber() == 0 ? 0 : 12);
}

/// Between holes 1 and 2: three nodes in a row, each joined to both.
void addIrreducibleNetwork(Bench& bench)
{
    // Nodes 3 and 5 have three resistors each and node 4 has four, and no pair of holes is joined
    // twice, so there is nothing in series or in parallel to merge.
    for (const auto& [a, b] : {std::pair{1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {4, 5}})
        bench.add("resistor100Ohm", {a, b});
}

/// From hole 1 to hole 2.
void addChain(Bench& bench, int links)
{
    // The inner holes start at 12: link 1 joins 1 to 12, link 2 joins 12 to 13, and the last one
    // ends in hole 2. That keeps them clear of the low numbers that the tests use for other parts.
    for (int link = 1; link <= links; ++link)
        bench.add("resistor10Ohm", {link == 1 ? 1 : 10 + link, link == links ? 2 : 11 + link});
}

TEST(Solver, SaysWhereABoardWasTooComplicated)
{
    using enum SolverFailure;
    for (const bool isTooLong : {false, true}) {
        Bench bench;
        isTooLong ? addChain(bench, 202) : addIrreducibleNetwork(bench);
        const SolverFailure ofMeasuring = isTooLong ? CouldNotFindCircuit : CouldNotSimplifyCircuit;
        const Multimeter& meter = bench.meter(MeterSetting::Ohmmeter, 1, 2);
        // Without a battery the solve itself succeeds, and the trouble shows up only when the
        // meter is read.
        EXPECT_FALSE(bench.solver.solve().failure);
        EXPECT_EQ(bench.solver.read(meter).failure, ofMeasuring);

        Component& battery = bench.add("battery6V", {1, 2});
        // A leftover current that the failed solve has to clear, so that no old value passes for a
        // result.
        battery.current = 1;
        EXPECT_EQ(bench.solver.solve().failure, isTooLong ? CouldNotFindAllCircuits : CouldNotSimplifyAllCircuits);
        EXPECT_EQ(battery.current, 0);

        bench.board.deleteFromBoard(battery);
        // Holes 6 and 7 lead nowhere, so neither battery has a closed circuit, and the solve now
        // reports the failure that belongs to measuring.
        bench.add("battery6V", {1, 6});
        bench.add("battery6V", {2, 7});
        EXPECT_EQ(bench.solver.solve().failure, ofMeasuring);
    }
}

TEST(Solver, WalksUpTo201LinksAnd201Steps)
{
    Bench chain;
    addChain(chain, 201);
    const Component& battery = chain.add("battery6V", {1, 2});
    EXPECT_FALSE(chain.solver.solve().failure);
    EXPECT_DOUBLE_EQ(battery.current, -6.0 / 2010);

    // Each tooth of a comb takes three steps: to its root, up the tooth, and back from the root.
    Bench comb;
    comb.add("battery6V", {1, 400});
    // The 66 teeth take 198 steps. The single wires at holes 67 and 2 still fit within the limit,
    // and the one at hole 3 goes beyond it.
    for (int tooth = 1; tooth <= 66; ++tooth) {
        comb.wire(tooth, tooth + 1);
        comb.wire(tooth + 1, tooth + 100);
    }
    comb.wire(67, 300);
    comb.wire(2, 301);
    EXPECT_FALSE(comb.solver.solve().failure);
    comb.wire(3, 302);
    EXPECT_EQ(comb.solver.solve().failure, SolverFailure::CouldNotFindAllCircuits);
}

TEST(Solver, ResetZeroesThePartsAndForgetsTheCircuits)
{
    Bench bench;
    bench.add("battery6V", {1, 2});
    const Component& relay = bench.add("relay", {1, 9, 3, 3, 4});
    Component& capacitor = bench.add("capacitor1Farad", {4, 2});
    bench.solver.solve();
    // Makes sure that there is a current for the reset to clear; otherwise the zeros below would
    // prove nothing.
    ASSERT_GT(relay.current2, 0);
    bench.solver.reset();
    EXPECT_THAT((std::array{relay.current1, relay.current2, relay.voltageChange2, capacitor.current}),
                testing::Each(0));
    // With its circuit forgotten the capacitor has nothing to charge from, so even a long step
    // leaves it at rest.
    EXPECT_EQ(bench.solver.updateCapacitor(capacitor, 100), CapacitorUpdate::AtRest);
    EXPECT_EQ(capacitor.voltage, 0);
}

} // namespace
} // namespace voltara
