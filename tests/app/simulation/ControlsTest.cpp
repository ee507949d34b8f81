/*
 * Checks the parts that a hand works in run mode: connectors, switches, breakers, push buttons and
 * the dial of a variable resistor. The operator starts each circuit already in run mode with no
 * sounds pending, and the tests compare frames, sounds, lamps and meter readings after every
 * action. Asking for the sounds also takes them away, so each check covers what was played since
 * the last one. Parts are counted in the order of the circuit's text, from 0.
 */
#include "tests/app/simulation/Operator.h"

namespace voltara {
namespace {

using namespace sound;
using testing::ElementsAre;

TEST(Controls, EachClickShowsItsFrameWithItsSound)
{
    // One click with the frame and the sound it must lead to; an empty sound means silence.
    struct Click {
        std::string_view control, frame, sound;
    };
    // These start in the middle, at position2. Up leads to position1, and a second up finds the
    // stop and is silent; two clicks down lead through position2 to position3. Reaching an end
    // sounds different from reaching the middle, and each click builds on the one before.
    const std::vector<Click> threePositions{{"switchBtnUp", "position1", ToggleSwitch2Sound},
                                            {"switchBtnUp", "position1", {}},
                                            {"switchBtnDown", "position2", ToggleSwitchSound},
                                            {"switchBtnDown", "position3", ToggleSwitch2Sound},
                                            {"switchBtnDown", "position3", {}},
                                            {"switchBtnUp", "position2", ToggleSwitchSound}};
    const std::vector<Click> connector{{"btn", "connected", ToggleSwitchSound},
                                       {"btn", "disconnected", ToggleSwitchSound}};
    const std::pair<std::string, std::vector<Click>> cases[]{
        {"battery1_5V", connector},
        {"battery12V", connector},
        {"capacitor1Farad", connector},
        {"SPSTSwitch", {{"btn", "closed", ToggleSwitch2Sound}, {"btn", "open", ToggleSwitch2Sound}}},
        {"SPDTSwitch", {{"btn", "position2", ToggleSwitch2Sound}, {"btn", "position1", ToggleSwitch2Sound}}},
        {"fuse1ACB", {{"switchButton", "open", ToggleSwitch2Sound}, {"switchButton", "closed", ToggleSwitchSound}}},
        {"DPSTSwitch", threePositions},
        {"DPDTSwitch", threePositions},
    };
    for (const auto& [key, clicks] : cases) {
        SCOPED_TRACE(key);
        // The part stands alone without wires, so all that is heard comes from the click and none
        // of it from a current.
        Operator user('|' + key + ",424,304,90*");
        // The control for holding switches is offered only where there is a push button.
        EXPECT_FALSE(user.find("holdSwitchesControl"));
        for (const Click& click : clicks) {
            user.work(0, click.control);
            EXPECT_EQ(user.picture(0).currentLabel(), click.frame);
            EXPECT_THAT(user.heard(), testing::ElementsAreArray(click.sound.empty() ? Keys{} : Keys{click.sound}));
        }
    }
}

TEST(Controls, TheirCuesShowOnlyWhileAClickWorks)
{
    Operator user("|battery1_5V,184,64,0|capacitor1Milli,184,144,0|DPSTSwitch,224,264,0|DPDTSwitch,624,264,90*");
    // Collects eight answers in a fixed order: two halos, then up and down for each of the two
    // switches, then two pixels from the screen.
    const auto cues = [&] {
        std::vector<bool> shown;
        for (int index : {0, 1})
            shown.push_back(user.picture(index).part("graphic").part("connectorHalo").isShowing());
        for (int index : {2, 3})
            for (std::string_view button : {"switchBtnUp", "switchBtnDown"})
                shown.push_back(user.picture(index).part(button).isShowing());
        // And as drawn: the blue keys of the three-position switch, each 6 from its centre.
        for (const QPoint key : {QPoint(256, 229), QPoint(256, 299)}) {
            const QColor seen = user.screenshot().pixelColor(key);
            // The margin of 80 between blue and red tells a blue key from a grey or white
            // background.
            shown.push_back(seen.blue() > seen.red() + 80);
        }
        return shown;
    };
    EXPECT_THAT(cues(), testing::Each(true)) << "in run mode";
    user.work(0);
    // Only the halo of the connected battery goes out; the capacitor and the switches still wait
    // for a click.
    EXPECT_THAT(cues(), ElementsAre(false, true, true, true, true, true, true, true)) << "a connected supply";
    user.toggleMode();
    EXPECT_THAT(cues(), testing::Each(false)) << "in edit mode";
    user.choose("schematicView");
    EXPECT_THAT(cues(), testing::Each(false)) << "in schematic view";
}

TEST(Controls, APushButtonComesUpWhereverItIsReleased)
{
    // The battery is part 0, the button 1 and the lamp 2.
    Operator user(series({"battery6V"}, {"pushToMakeSwitch", "lampClear5W"}));
    user.switchOn();
    for (const QPointF away : {QPointF(700, 700), QPointF(40, 40)}) {
        user.press(user.gripOn(user.component(1)));
        user.wait();
        EXPECT_TRUE(user.isLit(2));
        // The mouse leaves the button before the release, once to the lower right and once to the
        // upper left, and the button must still come up.
        user.moveTo(away);
        user.release();
        user.wait();
        EXPECT_FALSE(user.isLit(2));
        // One sound for going down and one for coming up, in each round.
        EXPECT_THAT(user.heard(), ElementsAre(ToggleSwitchSound, ToggleSwitch2Sound));
    }
}

TEST(Controls, HoldSwitchesKeepsButtonsDown)
{
    // This button breaks the circuit, so a dark lamp means that it is down.
    Operator user(series({"battery6V"}, {"pushToBreakSwitch", "lampClear5W"}));
    user.switchOn();
    EXPECT_TRUE(user.sees("IDS:EXTRA_UI:HOLD_SWITCHES"));
    user.work(*user.find("holdSwitchesControl"));
    user.work(1);
    EXPECT_TRUE(user.find("handIcon"));
    EXPECT_FALSE(user.isLit(2));

    // Pressing a held button lets go of the hold at once, but the mouse keeps it down until the
    // release.
    user.press(user.gripOn(user.component(1)));
    user.wait();
    EXPECT_FALSE(user.find("handIcon"));
    EXPECT_FALSE(user.isLit(2));
    user.release();
    user.wait();
    EXPECT_TRUE(user.isLit(2));

    user.work(1);
    // Switching the hold off releases the button that it was keeping down.
    user.work(*user.find("holdSwitchesControl"));
    EXPECT_FALSE(user.find("handIcon"));
    EXPECT_TRUE(user.isLit(2));

    user.work(*user.find("holdSwitchesControl"));
    user.work(1);
    // Leaving run mode lets the button up and takes the control away, even while the hold is on.
    user.toggleMode();
    EXPECT_EQ(user.picture(1).currentLabel(), "up");
    EXPECT_FALSE(user.find("handIcon"));
    EXPECT_FALSE(user.find("holdSwitchesControl"));
}

TEST(Controls, ADialFollowsTheMouseRoundBetweenItsStops)
{
    // Turned by 90 degrees, with an ohmmeter from its first terminal to its wiper.
    Operator user("|variableResistor1kOhm,424,304,90|multimeter,424,304,0,200,200,0,0,-40,40,ohmmeter*");
    const QPointF centre(484, 344);
    user.press(centre + QPointF(0, 10));
    EXPECT_TRUE(user.find("scaleGraphic"));
    // The dial goes clockwise through 270 degrees, from straight down at 0 Ω to the right at 1 kΩ.
    // The lower left is 45 degrees on, and 45 / 270 of 1 kΩ is 167 Ω. In the quarter between the
    // stops the nearer one counts: (50, 30) gives the full value and (30, 50) gives none.
    const std::pair<QPointF, QString> turns[]{{{-50, 50}, "167 Ω"},  {{-50, -50}, "500 Ω"}, {{50, -50}, "833 Ω"},
                                              {{50, 30}, "1.00 kΩ"}, {{30, 50}, "0.00 Ω"},  {{-50, 0}, "333 Ω"}};
    for (const auto& [mouse, reading] : turns) {
        user.moveTo(centre + mouse);
        user.wait();
        // The meter writes the ohm sign U+2126, which form C turns into the Greek omega of the
        // expected readings.
        EXPECT_EQ(user.display().normalized(QString::NormalizationForm_C), reading);
    }
    user.release();
    user.moveTo(centre + QPointF(0, -50));
    // The last turn pointed left, 90 degrees from the first stop, and moving the mouse after the
    // release must not change that.
    EXPECT_EQ(user.picture(0).part("dial").rotation(), 90);
    EXPECT_FALSE(user.find("scaleGraphic"));
}

} // namespace
} // namespace voltara
