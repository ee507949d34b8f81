#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/audio/Mixer.h"

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace voltara {

/// Plays through OpenAL. An open device mixes all the time, even silence, so it is open only while something is heard.
/// With no device, or for a name that is no sound's, nothing happens.
class OpenAlAudio : public Audio {
public:
    using DeviceOpener = std::function<ALCcontext*()>;

    /// How long the device stays open after a sound: enough for it to reach the loudspeaker, and for the next click.
    static constexpr Milliseconds linger = 1000;
    /// How long after finding no device it looks again, since one may have been plugged in.
    static constexpr Milliseconds retryDelay = 60'000;

    explicit OpenAlAudio(Clock& clock, DeviceOpener openDevice = Mixer::openDefaultDevice);

    void play(std::string_view sound) override;
    std::unique_ptr<SoundChannel> loop(std::string_view sound) override;

private:
    class Channel;

    /// The channels of one sound. They share a source, as copies of one wave could cancel each other out.
    struct Loop {
        double gain() const;

        std::optional<Recording> recording;
        std::list<double> volumes;
    };

    bool isFirstCopyNow(const Recording& recording);
    void wake();
    void remixLoops();
    bool isLooping() const;
    void sleepAfter(Milliseconds soundDuration);

    Clock& clock_;
    DeviceOpener openDevice_;
    std::map<std::string, Loop> loops_;
    std::optional<Mixer> mixer_;
    Milliseconds nextAttempt_ = 0;
    Milliseconds quietFrom_ = 0;
    Milliseconds moment_ = 0;                 ///< Of the sounds in `startedThisMoment_`.
    std::set<const void*> startedThisMoment_; ///< By their samples.
    Subscription sleep_;
};

} // namespace voltara
