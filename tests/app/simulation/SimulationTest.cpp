/*
 * Plays a user at the workbench through an Operator, which presses, drags and waits, and checks
 * what the simulation then shows. Two tests let the solver fail while the mouse holds something
 * and check what is left of the gesture. The others follow a charging capacitor and the current
 * arrows around a lamp.
 */
#include "app/simulation/Simulation.h"

#include "tests/app/simulation/Operator.h"

#include <cmath>

namespace voltara {
namespace {

/// A battery on more short wires than the solver will walk, and these parts beside it.
std::string tooComplicatedWith(const std::string& parts)
{
    std::string text = "|battery6V,224,104,0" + parts + "*|hole47,hole223";
    for (int from = 11 * holeColumns - 19; from <= holeCount; ++from) {
        // Holes are numbered along the rows from 1, so a multiple of holeColumns ends its row and
        // must not be wired to the next number, which starts another row.
        if (from % holeColumns != 0)
            text += "|hole" + std::to_string(from) + ",hole" + std::to_string(from + 1);
        if (from + holeColumns <= holeCount)
            text += "|hole" + std::to_string(from) + ",hole" + std::to_string(from + holeColumns);
    }
    return text + "|hole49,hole225";
}

/// Connects the battery with no mouse, which is busy, and lets the solver fail.
void failUnderTheMouse(Operator& user)
{
    user.workbench().simulation().connectPowerSupply(user.component(0));
    user.wait();
    // A failed ASSERT returns from this helper alone; the calling test still runs on.
    ASSERT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:TOO_COMPLICATED"));
    ASSERT_EQ(user.workbench().workspace().mode, Mode::Edit);
}

TEST(Simulation, AFailureEndsRunModeAndTheGestureUnderWay)
{
    const std::string circuit = tooComplicatedWith("|pushToMakeSwitch,504,184,0|variableResistor10Ohm,704,184,0");
    // Component 0 is the battery, so the switch is 1 and the variable resistor 2, in the order of
    // the text.
    for (const auto& [index, control] : {std::pair(1, "btn"), std::pair(2, "dial")}) {
        Operator user(circuit);
        const QPointF grip = user.gripOn(user.picture(index).part(control));
        user.press(grip);
        failUnderTheMouse(user);
        EXPECT_EQ(user.picture(0).currentLabel(), "disconnected");
        EXPECT_EQ(user.picture(1).currentLabel(), "up");
        EXPECT_FALSE(user.find("scaleGraphic"));
        // Clears what was heard up to the failure, so that the check below covers just the move
        // and the release.
        user.heard();
        user.moveTo(grip + QPointF(0, 60));
        user.release();
        EXPECT_EQ(user.component(2).dialAngle(), 0);
        EXPECT_THAT(user.heard(), testing::IsEmpty());
        EXPECT_TRUE(user.comesToRest());
    }
}

TEST(Simulation, AProbeHeldThroughAFailureStillDropsIntoAHole)
{
    Operator user(tooComplicatedWith("|multimeter,704,184,0,0,0,0,0,160,0,voltmeter"));
    user.press(user.gripOn(user.meter().part("redProbeBtn")));
    failUnderTheMouse(user);
    user.moveTo({512, 384});
    user.release();
    EXPECT_TRUE(user.meter().meter().point1().onBoard);
    EXPECT_EQ(user.display(), "");
    EXPECT_TRUE(user.comesToRest());
}

TEST(Simulation, ACapacitorChargesFromWhenItIsConnectedAndThenSleeps)
{
    Operator user(series({"battery6V"}, {"capacitor5Milli", "resistor100Ohm"}, meterAcross(120, "voltmeter")));
    EXPECT_TRUE(user.comesToRest());
    user.switchOn();
    // 100 Ω times 5 mF is a time constant of 500 ms, after which 6 V × (1 − 1/e) is about 3.79 V.
    // That time counts from the connection, hence the four frames taken off the wait. The voltage
    // still climbs by about 0.0044 V per ms here, so the tolerance forgives little more than 2 ms.
    user.wait(500 - 4 * Clock::frameInterval);
    EXPECT_NEAR(user.component(1).voltage, 6 * (1 - std::exp(-1)), 0.01);
    user.wait(10'000);
    EXPECT_TRUE(user.comesToRest());
    EXPECT_EQ(user.display(), "6.00 V");
}

TEST(Simulation, ArrowsPointAlongEachWireThatCarriesACurrent)
{
    Operator user(series({"battery6V"}, {"lampClear5W"}));
    const auto arrows = [&user] {
        std::vector<std::pair<QPointF, double>> found;
        for (const auto& arrow : user.view().currentArrowHolder.children())
            found.emplace_back(arrow->position(), arrow->rotation());
        return found;
    };
    // Down, right, up and left, on wires that were drawn either way round.
    const std::vector<std::pair<QPointF, double>> anticlockwise{
        {{224, 284}, -90}, {{624, 464}, 180}, {{944, 284}, 90}, {{624, 104}, 0}};

    user.switchOn();
    EXPECT_THAT(arrows(), testing::IsEmpty());
    user.choose("conventionalFlow");
    EXPECT_EQ(arrows(), anticlockwise);
    EXPECT_FALSE(user.find("negativeSymbol"));
    user.choose("electronFlow");
    EXPECT_EQ(arrows(), anticlockwise);
    for (const auto& arrow : user.view().currentArrowHolder.children()) {
        // Stage bounds include the arrow's rotation, so being wider than tall means that the minus
        // lies level even on the arrows turned by 90 degrees.
        const QRectF minus = arrow->findChild("negativeSymbol")->stageBounds();
        EXPECT_GT(minus.width(), minus.height());
    }

    user.closeMenus();
    user.work(0);
    EXPECT_THAT(arrows(), testing::IsEmpty());
    user.work(0);
    EXPECT_EQ(arrows(), anticlockwise);
    user.toggleMode();
    EXPECT_THAT(arrows(), testing::IsEmpty());
}

} // namespace
} // namespace voltara
