#define AL_ALEXT_PROTOTYPES

#include "platform/audio/OpenAlAudio.h"

#include <AL/alext.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace voltara {
namespace {

using namespace testing;
using Samples = std::vector<float>;

double level(const Samples& samples)
{
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / double(samples.size()));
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
        Samples heard(duration * rate / 1000);
        if (isAwake()) {
            alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), heard.data(), ALCsizei(heard.size()));
            EXPECT_EQ(alGetError(), AL_NO_ERROR);
        }
        clock.step(duration);
        return heard;
    }

    /// Once a change of volume has taken effect.
    double steadyLevel()
    {
        listen(100);
        return level(listen(100));
    }

    ALCcontext* openLoopback()
    {
        ++attempts;
        const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,           ALC_FREQUENCY, rate};
        return pluggedIn ? Mixer::createContext(*alcLoopbackOpenDeviceSOFT(nullptr), format) : nullptr;
    }

    bool pluggedIn = true;
    int attempts = 0;
    Clock clock;
    OpenAlAudio audio{clock, [this] { return openLoopback(); }};
};

TEST_F(OpenAlAudioTest, SoundsOverlapAndPlayOnce)
{
    audio.play("WeldSound");
    Samples sum = listen(1200);
    audio.play("PopSound");
    std::ranges::transform(sum, listen(1200), sum.begin(), std::plus());
    audio.play("PopSound");
    std::ranges::transform(sum, listen(1200), sum.begin(), std::plus());
    ASSERT_GT(level(sum), 0.01);

    for (const char* sound : {"PopSound", "WeldSound", "PopSound"})
        audio.play(sound);
    std::ranges::transform(sum, listen(1200), sum.begin(), std::minus());
    EXPECT_LT(level(sum), 1e-4);
    EXPECT_LT(level(listen(500)), silent);
}

TEST_F(OpenAlAudioTest, FinishedVoicesAreReusedBeforeASoundIsCutOff)
{
    audio.play("ElectricSparksMediumSound");
    for (int round = 0; round < 3; ++round) {
        for (int i = 1; i < Mixer::voiceCount; ++i)
            audio.play("PopSound");
        listen(200);
    }
    EXPECT_GT(steadyLevel(), 0.003);
}

TEST_F(OpenAlAudioTest, AFloodOfSoundsNeitherClipsNorSilencesTheNextOneOrALoop)
{
    const auto buzzer = audio.loop("BuzzerSound");
    const double buzzing = steadyLevel();
    for (int i = 0; i < 1000; ++i)
        audio.play("PopSound");
    audio.play("WeldSound");
    EXPECT_THAT(listen(300), Each(FloatNear(0, 1.001f)));
    EXPECT_GT(steadyLevel(), 1.2 * buzzing);
    listen(5000);
    EXPECT_NEAR(steadyLevel() / buzzing, 1, 0.02);
}

TEST_F(OpenAlAudioTest, ALoopGoesOnUntilItsChannelIsDroppedAndThenGlidesToSilence)
{
    auto buzzer = audio.loop("BuzzerSound");
    const double full = steadyLevel();
    ASSERT_GT(full, 0.01);
    listen(7000);
    EXPECT_NEAR(steadyLevel() / full, 1, 0.02);

    buzzer.reset();
    EXPECT_THAT(level(listen(20)) / full, AllOf(Gt(0.3), Lt(0.8)));
    listen(10);
    EXPECT_LT(level(listen(500)), silent);
}

TEST_F(OpenAlAudioTest, VolumeIsLiveAndHeldToItsRange)
{
    const auto buzzer = audio.loop("BuzzerSound");
    const double full = steadyLevel();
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
    EXPECT_NEAR(steadyLevel() / one, std::sqrt(2), 0.02);
}

TEST_F(OpenAlAudioTest, TheDeviceIsOpenOnlyWhileSomethingIsHeard)
{
    audio.play("NoSuchSound");
    const auto unknown = audio.loop("NoSuchSound");
    EXPECT_EQ(attempts, 0);

    audio.play("WeldSound");
    audio.play("PopSound");
    listen(900 + OpenAlAudio::linger);
    EXPECT_TRUE(isAwake());
    listen(200);
    EXPECT_FALSE(isAwake());
    EXPECT_FALSE(clock.nextTimer());

    audio.play("PopSound");
    const auto motor = audio.loop("MotorWindSound");
    listen(3000);
    EXPECT_GT(steadyLevel(), 0.01);
    motor->setVolume(0);
    listen(OpenAlAudio::linger);
    EXPECT_FALSE(isAwake());
    motor->setVolume(1);
    EXPECT_GT(steadyLevel(), 0.01);
    EXPECT_EQ(attempts, 3);
}

TEST_F(OpenAlAudioTest, WithNoDeviceItLooksAgainOnlyAfterAWhile)
{
    pluggedIn = false;
    const auto buzzer = audio.loop("BuzzerSound");
    buzzer->setVolume(0.5);
    audio.play("PopSound");
    EXPECT_FALSE(clock.nextTimer());
    EXPECT_EQ(attempts, 1);

    pluggedIn = true;
    clock.step(OpenAlAudio::retryDelay);
    audio.play("PopSound");
    listen(3000);
    EXPECT_GT(steadyLevel(), 0.005);
}

/// OpenAL chooses its driver once in a process, so this needs a fresh one.
TEST(DefaultDeviceDeathTest, IsMissedWithoutAWord)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playOnAMissingCard = [] {
        qputenv("ALSOFT_DRIVERS", "alsa");
        qputenv("ALSA_CONFIG_PATH", "/dev/null");
        Clock clock;
        std::fputs("before, ", stderr);
        OpenAlAudio(clock).play("PopSound");
        std::fputs("after", stderr);
        std::_Exit(0);
    };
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
