/*
 * Checks the solver's capacitor updates against the closed formula for charging through a
 * resistance, frame by frame until the capacitor rests. Each test builds a small circuit on a
 * Bench, where a frame is one solve followed by one update. The special cases are a buzzer that
 * conducts one way, reverse charging, and batteries directly across the capacitor.
 */
#include "tests/app/simulation/solver/Bench.h"

#include <gtest/gtest.h>

#include <cmath>

namespace voltara {
namespace {

using enum CapacitorUpdate;

/// Follows the capacitor until it rests, which must be at `target` and within 25 time constants.
void expectExponential(Bench& bench, Component& capacitor, double target, double ohms, double milliseconds)
{
    const double start = capacitor.voltage;
    // In milliseconds, like the frames: 5.0001 Ω and 500 µF give about 2.5 ms.
    const double timeConstant = 1000 * ohms * capacitor.ratings().capacitance;
    for (int frames = 1; bench.frame(capacitor, milliseconds) != AtRest; ++frames) {
        const double expected = target + (start - target) * std::exp(-frames * milliseconds / timeConstant);
        ASSERT_NEAR(capacitor.voltage, expected, 1e-6);
        // Counts the time before the latest frame, so a first frame of any length passes. With a
        // time constant of 2.5 ms the limit is 62.5 ms, and frames of 1000 ms must therefore
        // report rest at the second one.
        ASSERT_LT((frames - 1) * milliseconds, 25 * timeConstant);
    }
    EXPECT_NEAR(capacitor.voltage, target, 1e-12);
    EXPECT_DOUBLE_EQ(capacitor.accumulatedCharge, capacitor.voltage * capacitor.ratings().capacitance);
    EXPECT_EQ(capacitor.current, 0);
}

TEST(Capacitor, FollowsItsExponentialAtAnyFrameTime)
{
    for (const char* key : {"capacitor500Micro", "capacitor50Milli"})
        for (const double milliseconds : {1.0, 7.0, 16.0, 40.0, 1000.0, 1e9}) {
            SCOPED_TRACE(testing::Message() << key << " every " << milliseconds << " ms");
            Bench bench;
            Component& battery = bench.add("battery9V", {1, 2});
            bench.add("resistor10Ohm", {1, 3});
            bench.add("resistor10Ohm", {3, 2});
            Component& capacitor = bench.add(key, {3, 2});
            // Seen from the capacitor, the two resistors halve the 9 V and act in parallel, as 5
            // Ω. Once the battery is disconnected just the second one discharges it, with 10 Ω.
            // The 0.0001 Ω is added whole in both cases, so it lies in series with the capacitor.
            expectExponential(bench, capacitor, 4.5, 5.0001, milliseconds);
            battery.setState(State::Disconnected);
            expectExponential(bench, capacitor, 0, 10.0001, milliseconds);
            EXPECT_EQ(capacitor.voltage, 0);
        }
}

TEST(Capacitor, SinksGraduallyToAWeakerBatteryAndRisesFromANegativeVoltage)
{
    Bench bench;
    bench.add("battery1_5V", {1, 2});
    bench.add("resistor10Ohm", {1, 3});
    Component& capacitor = bench.add("capacitor50Milli", {3, 2});
    for (const double volts : {12, -3}) {
        // Both rounds use one bench, so the charge is set afresh: first above the battery's 1.5 V,
        // then below zero.
        setCharge(capacitor, volts);
        expectExponential(bench, capacitor, 1.5, 10.0001, 16);
    }
}

TEST(Capacitor, ChangesItsExponentialWhenABuzzerStartsToConductWithinAFrame)
{
    // Towards 12 V through 500 Ω; from 1.5 V on, the buzzer's 650 Ω lead to the cell as well.
    const double switchingTime = 250 * std::log(12 / 10.5);
    // The two paths in parallel come to about 282.6 Ω, and the voltage then heads for about 7.43
    // V. With 500 µF the time constant in milliseconds is half the ohms, about 141.
    const double ohms = 500 * 650 / 1150.0;
    const double target = (12 / 500.0 + 1.5 / 650) * ohms;
    // The switch at 33.4 ms falls within the third frame of 16 ms and within the first of the
    // longer ones, so one frame always has to follow both curves.
    for (const double milliseconds : {16.0, 100.0, 1000.0, 1e9}) {
        Bench bench;
        bench.add("battery12V", {1, 2});
        bench.add("resistor500Ohm", {1, 3});
        bench.add("buzzer", {3, 4});
        bench.add("battery1_5V", {4, 2});
        Component& capacitor = bench.add("capacitor500Micro", {3, 2});
        for (int frames = 1; bench.frame(capacitor, milliseconds) != AtRest; ++frames) {
            const double time = frames * milliseconds;
            const double expected = time < switchingTime
                                        ? 12 * (1 - std::exp(-time / 250))
                                        : target + (1.5 - target) * std::exp(-(time - switchingTime) / (ohms / 2));
            ASSERT_NEAR(capacitor.voltage, expected, 1e-4) << time << " ms, in frames of " << milliseconds;
            ASSERT_LT(frames, 1000);
        }
        EXPECT_NEAR(capacitor.voltage, target, 1e-6);
    }
}

TEST(Capacitor, KeepsItsChargeBehindABuzzer)
{
    Bench bench;
    bench.add("battery6V", {1, 2});
    bench.add("buzzer", {1, 3});
    Component& capacitor = bench.add("capacitor500Micro", {3, 2});
    expectExponential(bench, capacitor, 6, 650.0001, 16);
    // Above the battery's 6 V the current would have to run backwards through the buzzer, so
    // nothing flows and the 9 V stay.
    setCharge(capacitor, 9);
    EXPECT_EQ(bench.frame(capacitor, 16), AtRest);
    EXPECT_EQ(capacitor.voltage, 9);
}

TEST(Capacitor, BlowsInItsSecondFrameOfReverseCharging)
{
    Bench bench;
    bench.board.setBatteryType(BatteryType::Normal);
    bench.add("battery6V", {1, 2});
    Component& capacitor = bench.add("capacitor1Farad", {2, 1});
    for (const double milliseconds : {0, 0, 16, 0}) { // A frame that takes no time does not count, nor is it rest.
        EXPECT_EQ(bench.frame(capacitor, milliseconds), Changing);
        EXPECT_EQ(capacitor.voltage, 0);
    }
    // The second frame that takes time. The zero after the 16 ms did not reset the count.
    EXPECT_EQ(bench.frame(capacitor, 16), MustBlow);
}

TEST(Capacitor, AcrossABatteryTakesItsTerminalVoltageAtOnce)
{
    // With 10 Ω as the load, 5 V instead of 6 V means that the normal battery has 2 Ω of its own.
    for (const auto& [type, volts] : {std::pair{BatteryType::Ideal, 6.0}, {BatteryType::Normal, 5.0}}) {
        Bench bench;
        bench.board.setBatteryType(type);
        Component& capacitor = bench.add("capacitor1Farad", {1, 2});
        Component& battery = bench.add("battery6V", {1, 2});
        bench.add("resistor10Ohm", {1, 2});
        EXPECT_EQ(bench.frame(capacitor, 16), Changing);
        EXPECT_DOUBLE_EQ(capacitor.voltage, volts);
        EXPECT_EQ(bench.frame(capacitor, 16), AtRest);
        EXPECT_EQ(capacitor.state(), State::Connected);

        battery.setState(State::Disconnected);
        // 1 F and 10 Ω take 10 s per time constant, so long frames keep the loop short.
        expectExponential(bench, capacitor, 0, 10.0001, 500);
    }
}

TEST(Capacitor, KeepsItsChargeWhenTheBatteriesAcrossItBlow)
{
    Bench bench;
    bench.add("battery6V", {1, 2});
    bench.add("battery9V", {1, 2});
    Component& capacitor = bench.add("capacitor1Farad", {1, 2});
    setCharge(capacitor, 6);
    EXPECT_EQ(bench.frame(capacitor, 16), AtRest);
    EXPECT_EQ(capacitor.voltage, 6);
}

TEST(Capacitor, SeveralChargeByThemselvesButNotOneAnother)
{
    Bench bench;
    bench.add("battery6V", {1, 2});
    bench.add("resistor10Ohm", {1, 3});
    bench.add("resistor50Ohm", {1, 4});
    Component& first = bench.add("capacitor5Milli", {3, 2});
    Component& second = bench.add("capacitor5Milli", {4, 2});
    expectExponential(bench, first, 6, 10.0001, 16);
    expectExponential(bench, second, 6, 50.0001, 16);

    // The wire puts the two capacitors in parallel, where charge could pass between them, and the
    // solver is expected to refuse that.
    bench.wire(3, 4);
    setCharge(first, 0);
    setCharge(second, 0);
    EXPECT_EQ(bench.solver.solve().failure, SolverFailure::CouldNotSimplifyAllCircuits);
}

} // namespace
} // namespace voltara
