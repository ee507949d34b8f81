/*
 * Checks the recordings themselves, without any audio device. Each is found by name and turned
 * into numbers between -1 and 1, from which the tests work out duration, peak, loudness, the
 * smoothness of a loop's seam and a spectral fingerprint. The table of sounds drives the tests of
 * single recordings and of likeness, while the clipping test adds up groups that can start
 * together.
 */
#include "platform/audio/Recording.h"

#include <QDir>
#include <QtEndian>
#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <span>

namespace voltara {
namespace {

using namespace testing;
using Samples = std::vector<double>;

constexpr int rate = 44100;

// Both limits are in milliseconds and included. A looping sound is held to a lower loudness and
// judged by its seam instead of its ending.
struct Sound {
    const char* name;
    Milliseconds shortest;
    Milliseconds longest;
    bool loops = false;
};

// A sound that goes with an animation lasts about as long.
constexpr Sound sounds[] = {
    {"PopSound", 50, 200},
    {"InvalidPositionWarningSound", 200, 600},
    {"ToggleSwitchSound", 50, 150},
    {"ToggleSwitch2Sound", 50, 150},
    {"MultimeterFusePopSound", 150, 500},
    {"BulbPopSound", 400, 900},
    {"SmokeyPopSound", 600, 1000},
    {"BatterySparkSound", 700, 900},
    {"ElectricSparksShortSound", 300, 600},
    {"ElectricSparksMediumSound", 900, 1500},
    {"WeldSound", 850, 1050},
    {"BuzzerSound", 500, 4000, true},
    {"MotorWindSound", 1500, 4000, true},
};

Samples samplesOf(const char* name)
{
    const QByteArrayView bytes = Recording::find(name).value().samples;
    Samples samples;
    // Two bytes make one signed sample, low byte first. Dividing by 32768 maps -32768 to -1 and
    // 16384 to 0.5.
    for (qsizetype at = 0; at < bytes.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(bytes.data() + at) / 32768.0);
    return samples;
}

// The samples must not be empty, since neither extreme exists then.
double peak(std::span<const double> samples)
{
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// Of the loudest tenth of a second, in decibels.
double loudness(const Samples& samples)
{
    double most = 0;
    // The window moves on by 441 samples, 10 ms, and is cut short at the end of the recording.
    for (auto from = samples.begin(); samples.end() - from > rate / 100; from += rate / 100) {
        const auto to = from + std::min<std::ptrdiff_t>(rate / 10, samples.end() - from);
        most = std::max(most, std::inner_product(from, to, from, 0.0));
    }
    // Divides by a full window even if the sound is shorter, so short sounds rate as quieter: 50
    // ms at a constant 0.1 give 0.005, or -23 dB.
    return 10 * std::log10(most / (rate / 10));
}

/// How sharply the wave bends at each sample when it is played round and round. A click is a sharp bend.
Samples bends(const Samples& samples)
{
    const std::size_t size = samples.size();
    Samples result;
    for (std::size_t i = 0; i < size; ++i)
        result.push_back(std::abs(samples[(i + size - 1) % size] - 2 * samples[i] + samples[(i + 1) % size]));
    return result;
}

/// The strength of each third of an octave in each twentieth of the first second, as a vector of length 1.
Samples fingerprint(Samples samples)
{
    // Pads or cuts to one second, so that all fingerprints have equal length: 17 frequencies times
    // 20 slices, 340 numbers.
    samples.resize(rate);
    Samples print;
    for (double frequency = 200; frequency < 10'000; frequency *= std::cbrt(2)) {
        const double turn = 2 * std::numbers::pi * frequency / rate;
        // Turns at the band's frequency and shrinks a little with each sample, so the resonator
        // builds up on that frequency and forgets older sound. Decay and input both scale with
        // turn, which keeps the bands comparable.
        const auto pole = std::polar(std::exp(-turn / 16), turn);
        std::complex<double> resonator;
        for (int i = 0; i < rate; ++i) {
            if (i % (rate / 20) == 0)
                print.push_back(0);
            resonator = resonator * pole + turn * samples[i];
            print.back() += std::norm(resonator);
        }
    }
    const double total = std::reduce(print.begin(), print.end());
    for (double& energy : print)
        energy = std::sqrt(energy / total);
    return print;
}

TEST(Sounds, AreAllThereCleanAndOfLikeLoudness)
{
    // Together with the lookup of each name below, this also catches a recording that is missing
    // from the table.
    EXPECT_EQ(QDir(":/sounds").count(), std::ssize(sounds));
    for (const auto& [name, shortest, longest, loops] : sounds) {
        SCOPED_TRACE(name);
        const auto recording = Recording::find(name);
        ASSERT_TRUE(recording);
        EXPECT_EQ(recording->sampleRate, rate);
        EXPECT_THAT(recording->duration(), AllOf(Ge(shortest), Le(longest)));

        const Samples samples = samplesOf(name);
        EXPECT_LT(peak(samples), 0.6);
        EXPECT_NEAR(loudness(samples), loops ? -30 : -25, loops ? 2 : 2.5);
        EXPECT_NEAR(samples.front(), 0, 0.001);
        if (loops) {
            const Samples bend = bends(samples);
            const double usual = std::reduce(bend.begin(), bend.end()) / double(bend.size());
            // The first and last bends reach across the seam, so a jump there stands out against
            // the average bend.
            EXPECT_LT(std::max(bend.front(), bend.back()), 3 * usual);
        } else {
            // The last 44 samples must have faded out, or the end would click.
            EXPECT_LT(peak(std::span(samples).last(rate / 1000)), 0.001);
        }
    }
}

TEST(Sounds, ThatStartTogetherDoNotClip)
{
    const std::vector<std::vector<const char*>> occasions{
        {"InvalidPositionWarningSound", "InvalidPositionWarningSound", "PopSound"},
        {"SmokeyPopSound", "ElectricSparksShortSound", "ToggleSwitchSound"},
        {"SmokeyPopSound", "ElectricSparksMediumSound", "BuzzerSound", "MotorWindSound"},
        {"BatterySparkSound", "ToggleSwitchSound"},
    };
    for (const auto& names : occasions) {
        Samples mix(rate);
        for (const char* name : names) {
            Samples samples = samplesOf(name);
            // Brings all sounds to one second, so the sum covers just the first second of longer
            // ones.
            samples.resize(rate);
            std::ranges::transform(mix, samples, mix.begin(), std::plus());
        }
        EXPECT_LT(peak(mix), 0.9) << PrintToString(names);
    }
}

TEST(Sounds, DifferFromEachOther)
{
    std::map<std::string, Samples> earlier;
    for (const Sound& sound : sounds) {
        const Samples print = fingerprint(samplesOf(sound.name));
        // Compares with the sounds before it, so each of the 78 pairs is looked at once.
        for (const auto& [name, other] : earlier)
            EXPECT_LT(std::inner_product(print.begin(), print.end(), other.begin(), 0.0), 0.9)
                << sound.name << " is like " << name;
        earlier[sound.name] = print;
    }
}

} // namespace
} // namespace voltara
