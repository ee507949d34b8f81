/*
 * Checks how a measured value becomes digits and a unit, and how the meter on the board behaves
 * when its dial, probes and fuse are used. The first test calls the conversion directly, while the
 * others read the display of a meter in a running circuit. Their expected readings follow from
 * Ohm's law on small series circuits.
 */
#include "app/simulation/MeterDisplay.h"
#include "tests/app/simulation/Operator.h"

#include <cmath>

namespace voltara {
namespace {

using namespace sound;
using testing::ElementsAre;

// Given by its code, because the Greek omega looks the same but would not compare equal.
const QString ohm = QChar(0x2126);

TEST(MeterDisplay, ShowsThreeDigitsRoundedHalfUp)
{
    // Rounding can change the prefix: 9.994 µA stays as it is, but 9.995 µA would need a fourth
    // digit and becomes 0.01 mA. The double for 1.005 lies slightly below it and must still round
    // up. From 999.5 MA on, and for what is infinite or no number, the display is a lone 1 without
    // a unit.
    const std::pair<double, QString> cases[]{
        {-4e-7, "0.00 A"},     {5e-7, "0.50 µA"},   {9.994e-6, "9.99 µA"},
        {9.995e-6, "0.01 mA"}, {5e-4, "0.50 mA"},   {0.009995, "0.01 A"},
        {0.145, "0.15 A"},     {1.005, "1.01 A"},   {1.00499, "1.00 A"},
        {-1.5, "-1.50 A"},     {9.995, "10.0 A"},   {-12.35, "-12.4 A"},
        {99.95, "100 A"},      {999.5, "1.00 kA"},  {1015, "1.02 kA"},
        {9995, "10.0 kA"},     {750'000, "750 kA"}, {999'500, "1.00 MA"},
        {1e7, "10.0 MA"},      {999'500'000, "1 "}, {std::nextafter(999'500'000, 0), "999 MA"},
        {-INFINITY, "1 "},     {std::nan(""), "1 "}};
    for (const auto& [value, text] : cases) {
        const MeterDisplay display = MeterDisplay::of(value, MeterSetting::Ammeter);
        EXPECT_EQ(display.value + ' ' + display.unit, text) << value;
        EXPECT_EQ(display.overRange, text == "1 ");
    }
}

TEST(Meters, TheDialGoesRoundTheSettingsAndEachIsAnEdit)
{
    // 6 V across 6 kΩ drive 1 mA, which is 1 V on the first resistor. As an ammeter the meter
    // bridges that resistor, and 6 V / 5 kΩ gives 1.20 mA.
    Operator user(series({"battery6V"}, {"resistor1kOhm", "resistor5kOhm"}, meterAcross(80, "voltmeter")));
    const Picture& body = user.meter().body();
    EXPECT_EQ(user.display(), "0.00 V");
    user.switchOn();
    EXPECT_EQ(user.display(), "1.00 V");
    user.work(body.part("dial"));
    EXPECT_EQ(user.display(), "1.20 mA");
    // The supply must be off before the dial reaches the ohmmeter, or the meter's fuse would blow.
    user.work(0);
    user.work(body.part("dial"));
    EXPECT_EQ(user.display(), "1.00 k" + ohm);

    user.heard();
    user.work(body.part("ohmmeterButton"));
    user.work(body.part("ammeterButton"));
    // One sound for two clicks: the ohmmeter was already set, so its button did nothing.
    EXPECT_THAT(user.heard(), ElementsAre(ToggleSwitchSound));
    EXPECT_EQ(user.display(), "0.00 A");
    user.toggleMode();
    EXPECT_EQ(user.display(), "");
    // The change to ammeter was made in run mode, yet a single undo takes it back.
    user.choose("undoTool");
    EXPECT_THAT(user.circuit(), testing::HasSubstr("ohmmeter"));
}

TEST(Meters, AReadingFollowsTheProbes)
{
    Operator user(series({"battery6V"}, {"resistor1kOhm", "resistor5kOhm"}, meterAcross(80, "voltmeter")));
    user.switchOn();
    // The application sleeps first, so lifting the probe also has to wake it.
    EXPECT_TRUE(user.comesToRest());
    const QPointF grip = user.gripOn(user.meter().part("blackProbeBtn"));
    user.press(grip);
    user.wait();
    EXPECT_EQ(user.display(), "0.00 V");
    // 80 pixels further is the end of the second resistor, so the meter then spans the whole 6 V.
    user.moveTo(grip + QPointF(80, 0));
    user.release();
    user.wait();
    EXPECT_EQ(user.display(), "6.00 V");
}

TEST(Meters, AnOhmmeterOnALivePartLosesItsFuseBeforeAnythingElseBlows)
{
    Operator user(series({"battery12V"}, {"lampClear5W"}, meterAcross(80, "ohmmeter")));
    const Picture& fuse = user.meter().body().part("fuse");
    EXPECT_EQ(user.display(), "0.70 " + ohm);
    user.switchOn();
    // The fuse must go first; the lamp then gets the full 12 V, above the 9 V at which it blows.
    EXPECT_THAT(user.heard(), ElementsAre(MultimeterFusePopSound, BulbPopSound));
    EXPECT_EQ(user.display(), "");
    // With the lamp blown, the meter lies in series with the battery, so the new fuse blows as
    // well.
    user.work(fuse);
    EXPECT_THAT(user.heard(), ElementsAre(MultimeterFusePopSound));
    user.work(0);
    user.work(fuse);
    EXPECT_FALSE(fuse.isShowing());
    // With the battery off the fuse holds, and the broken lamp reads as over range.
    EXPECT_EQ(user.display(), "1");
}

} // namespace
} // namespace voltara
