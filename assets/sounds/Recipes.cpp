#include "assets/sounds/Recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace voltara {
namespace {

// What several sounds are made of.

/// Air pushed aside all at once.
Wave burst(Random& random, double frequency, double decay)
{
    return noise(random, 7 * decay).bandPass(frequency, 0.8).dying(0.0003, decay);
}

/// Hard parts meeting: the noise of the contact, and the body ringing after it.
Wave knock(Random& random, double brightness, const Wave& body)
{
    return mix({{0.8, burst(random, brightness, 0.003)}, {1, body}}).saturated(1.5);
}

/// Tiny discharges at random moments, about `rate` a second, each of its own pitch and most of them weak.
Wave crackle(Random& random, double duration, double rate, double brightness)
{
    Wave result;
    for (double time = 0; time < duration; time -= std::log(random.between(0.01, 1)) / rate) {
        const double pitch = brightness * random.between(0.5, 1.5);
        const Wave snap = burst(random, pitch, random.between(0.0005, 0.002));
        result.add(snap, time, std::pow(random.between(0.35, 1), 2) / snap.peak());
    }
    return result.saturated(2);
}

/// An arc that goes out and strikes again about `rate` times a second, which the ear takes for a rough buzz.
Wave arc(Random& random, double duration, double rate, double brightness)
{
    const Wave strike = ring({{brightness / 5, 0.002}, {brightness / 2, 0.001}});
    Wave result;
    for (double time = 0; time < duration; time += random.between(0.93, 1.07) / rate)
        result.add(mix({{0.7, strike}, {1, burst(random, brightness, 0.0015)}}), time, random.between(0.5, 1));
    return result.saturated(2).faded(0.002, duration / 3);
}

/// Gas escaping.
Wave hiss(Random& random, double duration, double frequency)
{
    return noise(random, duration).bandPass(frequency, 1.2).lowPass(2 * frequency);
}

/// Sparks thrown out together, which thin out as they fly.
Wave spurt(Random& random, double duration, double brightness)
{
    return mix({{1, crackle(random, duration, 130, brightness).dying(0.001, duration / 1.5)},
                {0.5, arc(random, duration / 3, 190, brightness)},
                {0.12, hiss(random, duration, 1.3 * brightness).dying(0.005, duration / 2)}});
}

// The single sounds.

/// A peg pushed into a hole. The air under it rings, and rises in pitch as the space shrinks.
Wave pop(Random& random)
{
    return mix({{1, glide(300, 820, 0.018).faded(0.0015, 0.02)},
                {0.3, ring({{210, 0.014}})},
                {0.15, burst(random, 2200, 0.002)}});
}

/// Two soft notes that fall by a fourth, like a spoken "uh-oh".
Wave warning(Random&)
{
    const auto note = [](double frequency, double duration) {
        return harmonics(duration, frequency, 1.3).lowPass(1400).dying(0.008, 0.14);
    };
    return mix({{1, note(392, 0.13)}, {1, note(294, 0.28), 0.14}});
}

/// A stout lever in a plastic case: it leaves its rest, and the spring throws it home.
Wave heavySwitch(Random& random)
{
    const Wave body = ring({{340, 0.011, 0.5}, {870, 0.009}, {1430, 0.007, 0.9}, {2350, 0.005, 0.6}});
    return mix(
        {{0.3, knock(random, 2800, ring({{1430, 0.004}, {2350, 0.003}}))}, {1, knock(random, 2000, body), 0.024}});
}

/// A small metal toggle: it snaps over, and its contact bounces twice.
Wave lightSwitch(Random& random)
{
    const Wave body = ring({{720, 0.007, 0.5}, {1900, 0.008}, {3150, 0.009, 0.8}, {4900, 0.005, 0.5}});
    return mix({{1, knock(random, 4000, body)},
                {0.4, knock(random, 4500, body), 0.013},
                {0.15, knock(random, 5000, body), 0.021}});
}

/// A fuse wire that fizzes and parts, heard through the meter's hollow case.
Wave meterFuse(Random& random)
{
    const Wave casing = ring({{520, 0.028}, {790, 0.02, 0.7}, {1240, 0.013, 0.5}});
    return mix({{0.3, arc(random, 0.06, 260, 2600)},
                {1, knock(random, 1200, casing), 0.055},
                {0.1, hiss(random, 0.25, 1800).dying(0.01, 0.07), 0.06}})
        .lowPass(3200);
}

/// The filament flashes over, air rushes into the bulb, the thin glass rings and a few splinters fall.
Wave bulb(Random& random)
{
    Wave splinters;
    for (const double time : {0.0, 0.07, 0.11, 0.2, 0.26, 0.37}) {
        const double pitch = random.between(3400, 5600);
        splinters.add(ring({{pitch, 0.022}, {1.47 * pitch, 0.012, 0.5}}), time, 1 - 2 * time);
    }
    return mix({{1, burst(random, 1800, 0.01)},
                {0.8, glide(750, 260, 0.014)},
                {0.4, ring({{2640, 0.075}, {3970, 0.055, 0.7}, {6120, 0.035, 0.4}}), 0.003},
                {0.2, splinters, 0.11}});
}

/// A case bursts with a dull thud, a puff of smoke follows, and what is left of it hisses away.
Wave smokyPop(Random& random)
{
    return mix({{0.8, glide(380, 130, 0.028)},
                {1, burst(random, 950, 0.018)},
                {0.6, hiss(random, 0.55, 600).dying(0.02, 0.13), 0.01},
                {0.3, hiss(random, 0.9, 2800).dying(0.1, 0.3), 0.02}})
        .saturated(1.3);
}

/// A short circuit: a crack, a heavy arc that catches twice more, and the last sparks.
Wave batterySpark(Random& random)
{
    return mix({{1, knock(random, 2500, glide(1900, 300, 0.012))},
                {0.9, arc(random, 0.28, 115, 2300), 0.005},
                {0.7, arc(random, 0.16, 135, 2600), 0.31},
                {0.4, arc(random, 0.09, 160, 2900), 0.52},
                {0.6, crackle(random, 0.84, 45, 3500).dying(0.01, 0.7)}});
}

/// These start a moment late, so that the pop which they come with is heard first.
Wave shortSparks(Random& random)
{
    return mix({{1, spurt(random, 0.2, 4400), 0.03}, {0.7, spurt(random, 0.26, 4900), 0.22}});
}

Wave mediumSparks(Random& random)
{
    return mix({{1, spurt(random, 0.32, 3000), 0.03},
                {0.9, spurt(random, 0.3, 3500), 0.3},
                {0.7, spurt(random, 0.2, 2800), 0.6},
                {0.45, spurt(random, 0.34, 3700), 0.8}});
}

/// The contacts strike, the metal fries in a steady, humming arc, and it ticks as it sets.
Wave weld(Random& random)
{
    const Wave contact = ring({{1180, 0.02}, {2730, 0.025, 0.7}, {4310, 0.012, 0.4}});
    return mix({{0.8, knock(random, 3000, contact)},
                {1, crackle(random, 0.85, 520, 2200).faded(0.03, 0.3)},
                {0.35, harmonics(0.85, 100, 0.8).lowPass(900).highPass(180).faded(0.04, 0.25)},
                {0.25, hiss(random, 0.98, 4200).faded(0.25, 0.45)},
                {0.3, contact, 0.82}});
}

// The loops. Whatever drives them repeats with the period, so every frequency is a whole number of hertz. Two periods
// are made, because the filters have settled only in the second.

constexpr double loopPeriod = 2;

Wave repeatingNoise(Random& random)
{
    const Wave period = noise(random, loopPeriod);
    return mix({{1, period}, {1, period, loopPeriod}});
}

Wave::Curve beat(double frequency, double depth)
{
    return [=](double time) { return 1 + depth * oscillation(frequency, time); };
}

/// An armature beats on a diaphragm 400 times a second, and the small case brings out two bands of the overtones.
Wave buzzer(Random&)
{
    const Wave blows = harmonics(2 * loopPeriod, 400, 0.9);
    return mix({{0.5, blows.lowPass(3000)}, {1, blows.bandPass(1200, 3)}, {0.6, blows.bandPass(2400, 5)}})
        .shaped(beat(50, 0.12));
}

/// A fan on a small motor: wind chopped by the blades, their hum, the commutator's whine and the brushes' whisper.
Wave motor(Random& random)
{
    constexpr double turns = 44; // a second
    constexpr double blades = 3;
    const Wave air = repeatingNoise(random);
    return mix({{1, air.bandPass(650, 0.7).lowPass(2200).shaped(beat(blades * turns, 0.5))},
                {0.35, harmonics(2 * loopPeriod, blades * turns, 1.2).lowPass(700).shaped(beat(turns, 0.25))},
                {0.24, harmonics(2 * loopPeriod, 14 * turns, 1.4).shaped(beat(turns, 0.4))},
                {0.12, air.bandPass(3600, 2).shaped(beat(2 * turns, 0.8))}});
}

// Finishing. The levels leave room below full scale for the sounds that come together.

constexpr double singleLoudness = 0.07; // -23 dB
constexpr double loopLoudness = 0.035;  // -29 dB

/// The ear makes little of the bass, and about 4 dB more of the treble than a meter does.
Wave levelled(const Wave& wave, double loudness)
{
    return wave.scaled(loudness / std::hypot(wave.highPass(150).loudness(), 1.2 * wave.highPass(1500).loudness()));
}

/// Without the rumble that small loudspeakers cannot play, and without the treble that would make it sharp.
Wave single(const Wave& wave)
{
    return levelled(wave.highPass(90).lowPass(9000).faded(0.0007, 0.015), singleLoudness);
}

Wave looping(const Wave& wave)
{
    return levelled(wave.lastPeriod(loopPeriod), loopLoudness);
}

struct Recipe {
    std::string_view name;
    Wave (*make)(Random&);
    Wave (*finish)(const Wave&);
};

constexpr std::array recipes{
    Recipe{"PopSound", pop, single},
    Recipe{"InvalidPositionWarningSound", warning, single},
    Recipe{"ToggleSwitchSound", heavySwitch, single},
    Recipe{"ToggleSwitch2Sound", lightSwitch, single},
    Recipe{"MultimeterFusePopSound", meterFuse, single},
    Recipe{"BulbPopSound", bulb, single},
    Recipe{"SmokeyPopSound", smokyPop, single},
    Recipe{"BatterySparkSound", batterySpark, single},
    Recipe{"ElectricSparksShortSound", shortSparks, single},
    Recipe{"ElectricSparksMediumSound", mediumSparks, single},
    Recipe{"WeldSound", weld, single},
    Recipe{"BuzzerSound", buzzer, looping},
    Recipe{"MotorWindSound", motor, looping},
};

} // namespace

std::optional<Wave> synthesise(std::string_view name)
{
    const auto recipe = std::ranges::find(recipes, name, &Recipe::name);
    if (recipe == recipes.end())
        return std::nullopt;
    Random random;
    return recipe->finish(recipe->make(random));
}

} // namespace voltara
