/*
 * Measures what OpenAlAudio mixes instead of listening to it. The fixture hands OpenAlAudio a
 * function that opens an OpenAL loopback device; a test starts sounds, then listen() renders a
 * stretch of samples from the current context and moves the clock on by the same time. Sounds are
 * judged by level and peak, often against a sum of sounds recorded separately a moment before. The
 * last two tests pass no such function and use the default device. The macro has to precede
 * alext.h, which otherwise does not declare the loopback functions for direct calls.
 */
#define AL_ALEXT_PROTOTYPES

#include "platform/audio/OpenAlAudio.h"

#include <AL/alext.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <ranges>

namespace voltara {
namespace {

using namespace testing;
using Samples = std::vector<float>;

// Root mean square, summed in double because of the 0.0 start value: {0.3, -0.3} gives 0.3. The
// samples must not be empty, or zero is divided by zero.
double level(const Samples& samples)
{
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / double(samples.size()));
}

double peak(const Samples& samples)
{
    return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
}

// The result has the length of the left operand. If the right one is shorter, the samples beyond
// its end stay as they were.
Samples operator+(Samples sum, const Samples& more)
{
    std::ranges::transform(sum, more, sum.begin(), std::plus());
    return sum;
}

Samples operator-(Samples difference, const Samples& less)
{
    std::ranges::transform(difference, less, difference.begin(), std::minus());
    return difference;
}

/// Has OpenAL mix into memory in place of a sound card.
class OpenAlAudioTest : public Test {
protected:
    static constexpr int rate = 44100;
    static constexpr double silent = 1e-6;

    static bool isAwake() { return alcGetCurrentContext(); }

    /// Lets the time pass and returns what was played in it.
    Samples listen(Milliseconds duration)
    {
        // Half a second gives 22050 samples, and 1 ms gives 44, since the fraction of 44.1 is
        // dropped.
        Samples heard(duration * rate / 1000);
        // With no current context there is nothing to render, so the zeros stand for silence while
        // the clock still moves.
        if (isAwake()) {
            alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), heard.data(), ALCsizei(heard.size()));
            // OpenAL keeps an error until it is read, so this also catches one left by the calls
            // to audio since the last check.
            EXPECT_EQ(alGetError(), AL_NO_ERROR);
        }
        // The stretch is mixed before the clock moves, so whatever the step sets off is first
        // heard in the next call.
        clock.step(duration);
        return heard;
    }

    /// Starts the sounds at one moment, and returns the next half second.
    Samples hear(const std::vector<const char*>& sounds)
    {
        for (const char* sound : sounds)
            audio.play(sound);
        return listen(500);
    }

    /// A millisecond later than the last, but all in step, since the device mixes only when it is listened to.
    void playAtAMomentOfItsOwn(const char* sound)
    {
        clock.advanceTo(clock.now() + 1);
        audio.play(sound);
    }

    /// Once a change of volume has taken effect.
    double steadyLevel()
    {
        // The first 100 ms are thrown away to let gain changes settle. A call therefore uses up
        // 200 ms of the scene's time, which matters when a test counts on a sound still playing.
        listen(100);
        return level(listen(100));
    }

    ALCcontext* openLoopback()
    {
        ++attempts;
        // Attribute names and values alternate. Mono floats make one frame one element of Samples,
        // so listen() can pass its size as the number of frames.
        const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,           ALC_FREQUENCY, rate};
        return pluggedIn ? Mixer::createContext(*alcLoopbackOpenDeviceSOFT(nullptr), format) : nullptr;
    }

    // Looked up at each attempt, so a test can plug the card in halfway.
    bool pluggedIn = true;
    // Failed attempts count too, because the increment comes before the look at pluggedIn.
    int attempts = 0;
    Clock clock;
    // Declared last, so it is built after the clock and the two fields its function uses, and
    // destroyed before them.
    OpenAlAudio audio{clock, [this] { return openLoopback(); }};
};

// Records three sounds one after the other, then starts them together in another order. The mix
// must equal the sum of the single recordings, and the half second after it must be silent, so
// nothing repeats.
TEST_F(OpenAlAudioTest, SoundsOverlapAndPlayOnce)
{
    audio.play("WeldSound");
    Samples sum = listen(1200);
    audio.play("PopSound");
    sum = std::move(sum) + listen(1200);
    audio.play("ToggleSwitchSound");
    sum = std::move(sum) + listen(1200);
    // Without this, complete silence would pass the comparison below.
    ASSERT_GT(level(sum), 0.01);

    for (const char* sound : {"PopSound", "WeldSound", "ToggleSwitchSound"})
        audio.play(sound);
    EXPECT_LT(level(listen(1200) - sum), 1e-4);
    EXPECT_LT(level(listen(500)), silent);
}

TEST_F(OpenAlAudioTest, CopiesOfOneSoundStartedAtOneMomentAreHeardAsOne)
{
    const Samples each = hear({"ToggleSwitchSound"}) + hear({"ToggleSwitch2Sound"});
    // A reference this loud makes sure that copies adding up would show in the difference.
    ASSERT_GT(peak(each), 0.3);
    for (const int copies : {2, 5, 16}) {
        std::vector<const char*> sounds;
        for (int i = 0; i < copies; ++i)
            sounds.insert(sounds.end(), {"ToggleSwitchSound", "ToggleSwitch2Sound"});
        EXPECT_LT(level(hear(sounds) - each), 1e-4) << copies;
    }
}

/// However close they are: only a moment of the clock makes copies one, never a stretch of time such as a frame.
TEST_F(OpenAlAudioTest, CopiesStartedAtDifferentMomentsAreAllHeard)
{
    const Samples one = hear({"ToggleSwitchSound"});
    for (const Milliseconds apart : {Milliseconds(1), Clock::frameInterval - 1, Clock::frameInterval}) {
        audio.play("ToggleSwitchSound");
        Samples heard = listen(apart);
        // Takes the offset from what was really rendered, 44 samples for 1 ms, so that the
        // expected sum below lines up exactly.
        const std::size_t later = heard.size();
        std::ranges::copy(hear({"ToggleSwitchSound"}), std::back_inserter(heard));

        Samples twice = one;
        for (std::size_t i = later; i < one.size(); ++i)
            twice[i] += one[i - later];
        // What was heard is longer than the reference by the offset, so the excess is cut before
        // the two are subtracted.
        heard.resize(one.size());
        EXPECT_LT(level(heard - twice), 1e-4) << apart;
    }
}

/// Leaving run mode as a short circuit blows every battery and a part, with a buzzer and a motor running.
TEST_F(OpenAlAudioTest, TheLoudestFrameStaysBelowFullScale)
{
    const auto buzzer = audio.loop("BuzzerSound");
    const auto motor = audio.loop("MotorWindSound");
    // Lets both loops get going, so that the burst comes on top of their full level.
    listen(1000);
    const std::pair<const char*, int> sounds[] = {{"ToggleSwitchSound", 5},
                                                  {"ToggleSwitch2Sound", 4},
                                                  {"BatterySparkSound", 4},
                                                  {"SmokeyPopSound", 1},
                                                  {"ElectricSparksShortSound", 1}};
    for (const auto& [sound, copies] : sounds)
        for (int i = 0; i < copies; ++i)
            audio.play(sound);
    // The limiter holds what is louder at just under full scale.
    EXPECT_LT(peak(listen(1000)), 0.95);
}

// One long sound holds a voice while three rounds of short ones fill the others. Each round ends
// before the next begins, so the long sound survives only if finished voices are taken first.
TEST_F(OpenAlAudioTest, FinishedVoicesAreReusedBeforeASoundIsCutOff)
{
    audio.play("ElectricSparksMediumSound");
    for (int round = 0; round < 3; ++round) {
        // Starts at 1 so that one voice is left to the long sound. The moments differ, or the
        // copies would be merged into one.
        for (int i = 1; i < Mixer::voiceCount; ++i)
            playAtAMomentOfItsOwn("PopSound");
        listen(200);
    }
    // Measured 700 to 800 ms after the start, when the medium sparks, at least 900 ms long, must
    // still be heard.
    EXPECT_GT(steadyLevel(), 0.003);
}

TEST_F(OpenAlAudioTest, AFloodOfSoundsNeitherClipsNorSilencesTheNextOneOrALoop)
{
    const auto buzzer = audio.loop("BuzzerSound");
    const double buzzing = steadyLevel();
    for (int i = 0; i < 1000; ++i)
        playAtAMomentOfItsOwn("PopSound");
    audio.play("WeldSound");
    EXPECT_THAT(listen(300), Each(FloatNear(0, 1.001f)));
    // The pops are over within 200 ms, so what exceeds the buzzer here is the WeldSound, started
    // last of all.
    EXPECT_GT(steadyLevel(), 1.2 * buzzing);
    listen(5000);
    EXPECT_NEAR(steadyLevel() / buzzing, 1, 0.02);
}

TEST_F(OpenAlAudioTest, ALoopGoesOnUntilItsChannelIsDroppedAndThenGlidesToSilence)
{
    auto buzzer = audio.loop("BuzzerSound");
    const double full = steadyLevel();
    ASSERT_GT(full, 0.01);
    // Longer than the 4000 ms allowed for a loop's recording, so the buzzer must have started over
    // by then.
    listen(7000);
    EXPECT_NEAR(steadyLevel() / full, 1, 0.02);

    buzzer.reset();
    // A hard cut would give about 0 and no change about 1. A straight fade over these 20 ms would
    // give about 0.58.
    EXPECT_THAT(level(listen(20)) / full, AllOf(Gt(0.3), Lt(0.8)));
    listen(10);
    EXPECT_LT(level(listen(500)), silent);
}

TEST_F(OpenAlAudioTest, VolumeIsLiveAndHeldToItsRange)
{
    const auto buzzer = audio.loop("BuzzerSound");
    const double full = steadyLevel();
    // 3 is held to 1, while -1 and NaN become 0. The 0.5 after -1 also shows that a silenced loop
    // comes back.
    for (const auto& [volume, heard] : {std::pair{0.25, 0.25}, {3, 1}, {-1, 0}, {0.5, 0.5}, {std::nan(""), 0}}) {
        buzzer->setVolume(volume);
        EXPECT_NEAR(steadyLevel() / full, heard, 0.01) << volume;
    }
}

TEST_F(OpenAlAudioTest, ChannelsOfOneSoundAddUpToALimitAndEndOneByOne)
{
    std::vector<std::unique_ptr<SoundChannel>> buzzers;
    buzzers.push_back(audio.loop("BuzzerSound"));
    const double one = steadyLevel();
    while (buzzers.size() < 300)
        buzzers.push_back(audio.loop("BuzzerSound"));
    EXPECT_NEAR(steadyLevel() / one, Mixer::maximumLoopGain, 0.02);
    buzzers.erase(buzzers.begin(), buzzers.end() - 2);
    // Two equal loops sound 1.41 times as loud as one, not twice: the level grows with the square
    // root of their number until the maximum holds it.
    EXPECT_NEAR(steadyLevel() / one, std::sqrt(2), 0.02);
}

TEST_F(OpenAlAudioTest, TheDeviceIsOpenOnlyWhileSomethingIsHeard)
{
    audio.play("NoSuchSound");
    const auto unknown = audio.loop("NoSuchSound");
    EXPECT_EQ(attempts, 0);

    audio.play("WeldSound");
    audio.play("PopSound");
    // The linger starts when the longer sound ends, so the device is still open here and closed
    // 200 ms later.
    listen(900 + OpenAlAudio::linger);
    EXPECT_TRUE(isAwake());
    listen(200);
    EXPECT_FALSE(isAwake());
    EXPECT_FALSE(clock.nextTimer());

    audio.play("PopSound");
    const auto motor = audio.loop("MotorWindSound");
    listen(3000);
    EXPECT_GT(steadyLevel(), 0.01);
    // A loop at volume 0 counts as silence, so the device closes although the channel is still
    // held.
    motor->setVolume(0);
    listen(OpenAlAudio::linger);
    EXPECT_FALSE(isAwake());
    motor->setVolume(1);
    EXPECT_GT(steadyLevel(), 0.01);
    // One opening for the weld and pop, one for the pop and motor, and one when the volume came
    // back.
    EXPECT_EQ(attempts, 3);
}

TEST_F(OpenAlAudioTest, WithNoDeviceItLooksAgainOnlyAfterAWhile)
{
    pluggedIn = false;
    const auto buzzer = audio.loop("BuzzerSound");
    buzzer->setVolume(0.5);
    audio.play("PopSound");
    // No timer is left waiting, so a missing card does not keep the application awake. The next
    // attempt has to come from a later request.
    EXPECT_FALSE(clock.nextTimer());
    EXPECT_EQ(attempts, 1);

    pluggedIn = true;
    clock.step(OpenAlAudio::retryDelay);
    audio.play("PopSound");
    listen(3000);
    // The pop is long over, so this is the buzzer, asked for while there was no device and heard
    // at half volume.
    EXPECT_GT(steadyLevel(), 0.005);
}

/// OpenAL chooses its driver once in a process, so this needs a fresh one.
TEST(DefaultDeviceDeathTest, IsMissedWithoutAWord)
{
    // This style runs the test program again for the child, so OpenAL has not yet read its
    // environment when the variables are set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playOnAMissingCard = [] {
        qputenv("ALSOFT_DRIVERS", "alsa");
        qputenv("ALSA_CONFIG_PATH", "/dev/null");
        Clock clock;
        std::fputs("before, ", stderr);
        OpenAlAudio(clock).play("PopSound");
        std::fputs("after", stderr);
        // Ends the child at once, without destructors of static objects or exit handlers that
        // could still write something.
        std::_Exit(0);
    };
    // The pattern leaves no room for a driver's message between the two words or after them.
    EXPECT_EXIT(playOnAMissingCard(), ExitedWithCode(0), "before, after$");
}

TEST(DefaultDevice, IsOpenedAndLetGo)
{
    Clock clock;
    OpenAlAudio audio(clock);
    audio.play("PopSound");
    EXPECT_TRUE(alcGetCurrentContext());
    clock.step(2 * OpenAlAudio::linger);
    EXPECT_FALSE(alcGetCurrentContext());
}

} // namespace
} // namespace voltara
