/*
 * Checks what parts do when current flows through them: glowing, sounding, turning, switching,
 * welding and blowing up. Most tests build a circuit, connect all supplies together and look at
 * frames, sounds and running loops a few frames later. Many then wait until the application
 * sleeps, which shows that no effect goes on for ever. The end of run mode is checked as well:
 * switches and glows return to rest, while damage stays.
 */
#include "tests/app/simulation/Operator.h"

namespace voltara {
namespace {

using namespace sound;
using testing::ElementsAre;
using testing::IsEmpty;

// The coil lies between hole206 and hole209, in row 10. The battery must span two columns, from
// hole47 to hole49, to meet the wires.
std::string relayCoilOn(const std::string& battery)
{
    return '|' + battery +
           ",224,104,0|relay,424,224,0*|hole47,hole201|hole201,hole206|hole49,hole57|hole57,hole211|hole211,hole209";
}

TEST(Reactions, LampsAndHeatersGlowByTheirPowerUntilRunModeEnds)
{
    struct Case {
        Keys loads;
        std::string_view part;
        double alpha;
    };
    const Case cases[]{{{"lampClear5W", "lampClear5W"}, "element", 0.45},
                       {{"lampClear5W", "lampClear5W"}, "lightCast", 0.4},
                       {{"lampRed10W"}, "elementShine", 0.4},
                       {{"lampRed10W"}, "lightCast", 0.25},
                       {{"heater"}, "heaterOn", 0.0625}};
    for (const auto& [loads, part, alpha] : cases) {
        Operator user(series({"battery6V"}, loads));
        // With a single battery as part 0, this is the first load.
        const Sprite& glow = user.picture(1).part("graphic").part(part);
        EXPECT_EQ(glow.alpha(), 0);
        user.switchOn();
        EXPECT_NEAR(glow.alpha(), alpha, 1e-9) << part;
        // A steady glow must not keep the application awake.
        EXPECT_TRUE(user.comesToRest());
        user.toggleMode();
        EXPECT_EQ(glow.alpha(), 0);
        EXPECT_EQ(user.picture(0).currentLabel(), "disconnected");
    }
}

TEST(Reactions, ALampExactlyAtItsLimitBlowsWhateverTheOrderOfItsBatteries)
{
    // The list starts out sorted, so the loop reaches every distinct order; with two equal
    // batteries there are three. The sum is 9 V each time, and only rounding in the calculation
    // could tell them apart.
    Keys batteries{"battery1_5V", "battery1_5V", "battery6V"};
    do {
        Operator user(series(batteries, {"lampClear5W"}));
        user.switchOn();
        EXPECT_TRUE(user.component(3).hasBlown) << user.circuit();
    } while (std::ranges::next_permutation(batteries).found);
}

TEST(Reactions, ABuzzerIsSilentBelowFourVolts)
{
    // The resistor takes enough of the 6 V to leave the buzzer less than 4 V.
    Operator user(series({"battery6V"}, {"buzzer", "resistor500Ohm"}));
    user.switchOn();
    EXPECT_THAT(user.audio.loops(), IsEmpty());
    EXPECT_FALSE(user.find("soundWavesHolder"));
}

TEST(Reactions, ABuzzerSoundsWithItsWavesWhileItsCurrentLasts)
{
    Operator user(series({"battery6V"}, {"buzzer"}));
    // The battery is disconnected in the first round and run mode left in the second. The other
    // order would not work, since switchOn needs run mode.
    for (const bool byLeaving : {false, true}) {
        user.switchOn();
        ASSERT_EQ(user.audio.loops().size(), 1u);
        EXPECT_EQ(user.audio.loops().front().sound, BuzzerSound);
        EXPECT_TRUE(user.find("soundWavesHolder"));
        byLeaving ? user.toggleMode() : user.work(0);
        EXPECT_THAT(user.audio.loops(), IsEmpty());
        EXPECT_FALSE(user.find("soundWavesHolder"));
        EXPECT_TRUE(user.comesToRest());
    }
}

TEST(Reactions, AMotorTurnsWithItsCurrentAndNotForTheTimeSlept)
{
    // Both batteries use the same two holes, but the second is turned round, so its current drives
    // the motor the other way.
    for (const auto& [battery, sense] : {std::pair("224,104,0", 1), std::pair("304,104,180", -1)}) {
        Operator user(std::string("|battery6V,") + battery + "|motor,224,464,0*|hole47,hole245|hole49,hole247");
        const Picture& blades = user.picture(1).part("graphic").part("blades");
        EXPECT_TRUE(user.comesToRest());
        user.switchOn();
        // switchOn lets 4 frames of 16 ms pass, and 64 ms at 10 degrees per 40 ms make 16 degrees.
        // The ten seconds waited before must not count.
        EXPECT_NEAR(blades.rotation(), sense * 16, 1e-9); // 3.75 W turn it by 10 degrees in 40 ms.
        EXPECT_EQ(blades.part("bladeBlurs").currentLabel(), sense > 0 ? "clockwise" : "anticlockwise");
        ASSERT_EQ(user.audio.loops().size(), 1u);
        // The volume rises evenly with the power, from 0 at 2.1 W to 1 at 15 W; 3.75 W give about
        // 0.13.
        EXPECT_NEAR(user.audio.loops().front().volume, (3.75 - 2.1) / (15 - 2.1), 1e-9);

        user.work(0);
        EXPECT_TRUE(user.comesToRest());
        // The blades stop where they were as soon as the current does.
        EXPECT_NEAR(blades.rotation(), sense * 16, 1e-9);
        EXPECT_THAT(user.audio.loops(), IsEmpty());
    }
}

TEST(Reactions, ARelayPullsInAndIsReleasedWhenRunModeEnds)
{
    Operator user(relayCoilOn("battery6V"));
    user.switchOn();
    EXPECT_EQ(user.picture(1).currentLabel(), "position2");
    EXPECT_THAT(user.heard(), ElementsAre(ToggleSwitchSound));
    user.toggleMode();
    EXPECT_EQ(user.picture(1).currentLabel(), "position1");
}

TEST(Reactions, ARelayOnItsOwnContactsRattlesWithoutAFloodOfClicks)
{
    // The coil gets its current through the relay's own released contact, from hole118 to hole143.
    // Pulling in cuts that current, so the relay falls back and starts again.
    Operator user("|battery6V,224,104,0|relay,424,224,0*|hole47,hole201|hole201,hole206|hole49,hole52|hole52,hole118"
                  "|hole143,hole209");
    user.switchOn();
    const std::string_view before = user.picture(1).currentLabel();
    user.wait();
    EXPECT_NE(user.picture(1).currentLabel(), before);
    user.heard();
    user.wait(1000);
    // A second has about 62 frames of 16 ms, so a click in every frame would go far beyond the
    // upper limit.
    EXPECT_THAT(user.heard().size(), testing::AllOf(testing::Gt(10u), testing::Lt(25u)));
}

TEST(Reactions, WeldedContactsStayWhereTheyAre)
{
    // A real car battery straight across the released contacts, and another battery on the coil.
    Operator user("|battery12V,424,24,0|relay,424,224,0|battery6V,424,544,0*|hole8,hole118|hole10,hole11"
                  "|hole11,hole143|hole206,hole294|hole209,hole297|hole296,hole297");
    // The type is set before either battery is connected, so the weld comes from a battery with
    // inner resistance.
    user.board().setBatteryType(BatteryType::Normal);
    user.work(0);
    EXPECT_THAT(user.heard(), ElementsAre(ToggleSwitchSound, WeldSound));
    user.work(2);
    // The relay does carry current, so its contacts are not at rest merely for want of power.
    EXPECT_GT(user.component(1).current2, 0.09);
    EXPECT_EQ(user.picture(1).currentLabel(), "position1");
    user.toggleMode();
    EXPECT_TRUE(user.comesToRest());
    // The weld is finished and stays to be seen after run mode has ended.
    EXPECT_EQ(user.picture(1).part("weldBlob").currentLabel(), "finishedWelding");
}

TEST(Reactions, AThermalSwitchCyclesAndIsClosedWhenRunModeEnds)
{
    Operator user(series({"battery12V"}, {"thermalSwitch", "heater"}));
    user.switchOn();
    // 704 and 96 ms together make 800 ms, one half of the cycle. With the 64 ms of switchOn, the
    // first look comes at 768 ms, just before the change, and the second at 864 ms, just after it.
    for (const std::string_view frame : {"closed", "open", "closed"}) {
        user.wait(704);
        EXPECT_EQ(user.picture(1).currentLabel(), frame);
        user.wait(96);
        EXPECT_NE(user.picture(1).currentLabel(), frame);
    }
    // The last round left the switch open, so the return to closed is a real change.
    user.toggleMode();
    EXPECT_EQ(user.picture(1).currentLabel(), "closed");
}

TEST(Blowing, EachPartGoesUpWithItsOwnSoundsAndStaysWrecked)
{
    const auto overloaded = [](std::string_view key) {
        // Three times 12 V and one 9 V put 45 V on the part.
        return series({"battery12V", "battery12V", "battery12V", "battery9V"}, {key});
    };
    // The sounds must come in this order. The clicks of connecting are already dropped by
    // switchOn, so the clicks listed here come from the circuit itself.
    const std::pair<std::string, Keys> cases[]{
        {overloaded("lampBlue10W"), {BulbPopSound}},
        {overloaded("resistor100Ohm"), {SmokeyPopSound}},
        {overloaded("buzzer"), {SmokeyPopSound, ElectricSparksShortSound}},
        {overloaded("heater"), {SmokeyPopSound, ElectricSparksMediumSound}},
        {overloaded("motor"), {SmokeyPopSound, ElectricSparksMediumSound}},
        {series({"battery6V"}, {"fuse2A"}), {BulbPopSound}},
        {series({"battery6V"}, {"fuse3A"}), {SmokeyPopSound}},
        {series({"battery6V"}, {"fuse10A"}), {SmokeyPopSound}},
        {relayCoilOn("battery12V"), {ToggleSwitchSound, ToggleSwitchSound, SmokeyPopSound, ElectricSparksShortSound}},
        {"|battery6V,224,104,0|resistor100Ohm,224,464,0|capacitor1Farad,424,464,180*|hole47,hole245|hole49,hole52"
         "|hole52,hole250",
         {ToggleSwitchSound, SmokeyPopSound, ElectricSparksShortSound}},
    };
    for (const auto& [circuit, sounds] : cases) {
        SCOPED_TRACE(circuit);
        Operator user(circuit);
        // Every case has to name the part that blows last in its list of parts.
        const Component& victim = *user.board().components().back();
        user.switchOn();
        EXPECT_THAT(user.heard(), testing::ElementsAreArray(sounds));
        EXPECT_THAT(user.audio.loops(), IsEmpty());
        EXPECT_TRUE(user.find("explosion"));
        // The blown part is drawn last, and so lies above its neighbours with its explosion.
        EXPECT_EQ(user.view().componentHolder.children().back().get(), &user.view().viewOf(victim));
        EXPECT_TRUE(user.comesToRest());
        EXPECT_FALSE(user.find("explosion"));
        // A blown part interrupts the circuit, so the battery delivers nothing any more.
        EXPECT_EQ(user.component(0).current, 0);
        user.toggleMode();
        EXPECT_TRUE(user.find("blown"));
    }
}

TEST(Blowing, TheWeakestFuseSavesTheOthers)
{
    Operator user(series({"battery6V"}, {"fuse1A", "fuse0_5A", "fuse2A"}));
    user.switchOn();
    // The same current overloads all three, but the 0.5 A fuse, part 2, opens first and ends it
    // for the others.
    EXPECT_THAT(user.heard(), ElementsAre(BulbPopSound));
    EXPECT_TRUE(user.picture(2).part("blown").isShowing());
}

TEST(Blowing, ABreakerTripsOnceEachTimeItIsClosedOntoAShort)
{
    Operator user(series({"battery6V"}, {"fuse5ACB"}));
    user.switchOn();
    EXPECT_THAT(user.heard(), ElementsAre(ToggleSwitch2Sound));
    user.work(1, "switchButton");
    EXPECT_TRUE(user.comesToRest());
    // Closing it gives one sound and the trip another; a breaker that tripped repeatedly would add
    // more.
    EXPECT_THAT(user.heard(), ElementsAre(ToggleSwitchSound, ToggleSwitch2Sound));
    EXPECT_EQ(user.picture(1).currentLabel(), "open");
}

TEST(Blowing, ABatteryHasNoConnectorWhileItSparksEvenInAnotherRun)
{
    // Without loads the battery is shorted by plain wire.
    Operator user(series({"battery6V"}, {}));
    // Noted now, because the connector is gone while the battery sparks.
    const QPointF connector = user.gripOn(user.component(0));
    user.switchOn();
    EXPECT_THAT(user.heard(), ElementsAre(ToggleSwitchSound, BatterySparkSound));
    EXPECT_EQ(user.picture(0).currentLabel(), "connected");
    // Out of run mode and back in: the sparks go on into the new run.
    user.toggleMode();
    user.toggleMode();
    user.wait(500);
    EXPECT_EQ(user.picture(0).currentLabel(), "disconnected");
    user.click(connector);
    EXPECT_TRUE(user.find("spark"));
    // The click falls where the connector was, and nothing may answer it.
    EXPECT_THAT(user.heard(), IsEmpty());

    EXPECT_TRUE(user.comesToRest());
    // Once the sparks have died the battery can be connected again, and the short makes it spark
    // anew.
    user.work(0);
    EXPECT_THAT(user.heard(), testing::Contains(BatterySparkSound));
}

TEST(Blowing, ABlownCapacitorAsksForNoClickInThatRunOrALaterOne)
{
    Operator user("|battery6V,224,104,0|resistor100Ohm,224,464,0|capacitor1Farad,424,464,180*|hole47,hole245"
                  "|hole49,hole52|hole52,hole250");
    const Picture& halo = user.picture(2).part("graphic").part("connectorHalo");
    const QPointF connector = user.gripOn(user.component(2));
    // Shows that the halo was there before, so its absence later is due to the damage.
    EXPECT_TRUE(halo.isShowing());
    user.switchOn();
    ASSERT_TRUE(user.component(2).hasBlown);
    EXPECT_TRUE(user.comesToRest());
    user.heard();
    // The first round is still in the run in which the capacitor blew; the toggles at its end make
    // the second a later run.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(halo.isShowing());
        user.click(connector);
        user.wait();
        EXPECT_THAT(user.heard(), IsEmpty());
        user.toggleMode();
        user.toggleMode();
        // Drops any sounds of the change of mode, so that the next round hears only its own click.
        user.heard();
    }
}

TEST(Blowing, AnExplosionPlaysOnOutsideSchematicViewAndDiesWithItsPart)
{
    Operator user(series({"battery12V"}, {"lampClear5W"}));
    user.switchOn();
    // Choosing a view also ends run mode, so the explosion outlasts the run and is merely hidden
    // here.
    user.choose("schematicView");
    EXPECT_FALSE(user.find("explosion"));
    user.choose("componentView");
    EXPECT_TRUE(user.find("explosion"));
    // Replaces the board while the explosion still plays; what belonged to the removed lamp must
    // not keep the application awake.
    user.startWith("*");
    EXPECT_TRUE(user.comesToRest());
}

} // namespace
} // namespace voltara
