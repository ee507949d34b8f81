#include "platform/audio/OpenAlAudio.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace voltara {

class OpenAlAudio::Channel : public SoundChannel {
public:
    Channel(OpenAlAudio& audio, Loop& loop)
        : audio_(audio), volumes_(loop.volumes), volume_(volumes_.insert(volumes_.end(), 0))
    {
    }
    ~Channel() override
    {
        Channel::setVolume(0);
        volumes_.erase(volume_);
    }

    void setVolume(double volume) override
    {
        volume = volume > 0 ? std::min(volume, 1.0) : 0; // Unlike std::clamp, this makes NaN silent.
        if (std::exchange(*volume_, volume) != volume)
            audio_.remixLoops();
    }

private:
    OpenAlAudio& audio_;
    std::list<double>& volumes_;
    std::list<double>::iterator volume_;
};

/// Unrelated sounds add up by their power.
double OpenAlAudio::Loop::gain() const
{
    return recording ? std::sqrt(std::inner_product(volumes.begin(), volumes.end(), volumes.begin(), 0.0)) : 0;
}

OpenAlAudio::OpenAlAudio(Clock& clock, DeviceOpener openDevice) : clock_(clock), openDevice_(std::move(openDevice)) {}

void OpenAlAudio::play(std::string_view sound)
{
    const auto recording = Recording::find(sound);
    if (!recording || !isFirstCopyNow(*recording))
        return;
    wake();
    if (!mixer_)
        return;
    mixer_->play(*recording);
    sleepAfter(recording->duration());
}

std::unique_ptr<SoundChannel> OpenAlAudio::loop(std::string_view sound)
{
    Loop& loop = loops_.try_emplace(std::string(sound), Loop{Recording::find(sound)}).first->second;
    auto channel = std::make_unique<Channel>(*this, loop);
    channel->setVolume(1);
    return channel;
}

/// Copies of one sound started at one moment of the clock, in one frame or by one event, would play in step and add up
/// to one sound of several times the amplitude. Later copies start later, and are heard.
bool OpenAlAudio::isFirstCopyNow(const Recording& recording)
{
    if (std::exchange(moment_, clock_.now()) != clock_.now())
        startedThisMoment_.clear();
    return startedThisMoment_.insert(recording.samples.data()).second;
}

void OpenAlAudio::wake()
{
    if (mixer_ || clock_.now() < nextAttempt_)
        return;
    if (ALCcontext* context = openDevice_()) {
        mixer_.emplace(*context);
        remixLoops();
    } else {
        nextAttempt_ = clock_.now() + retryDelay;
    }
}

void OpenAlAudio::remixLoops()
{
    if (!mixer_) {
        if (isLooping())
            wake();
        return;
    }
    for (const auto& [name, loop] : loops_)
        if (loop.recording)
            mixer_->setLoopGain(*loop.recording, loop.gain());
    sleepAfter(0);
}

bool OpenAlAudio::isLooping() const
{
    return std::ranges::any_of(loops_, [](const auto& entry) { return entry.second.gain() > 0; });
}

void OpenAlAudio::sleepAfter(Milliseconds soundDuration)
{
    quietFrom_ = std::max(quietFrom_, clock_.now() + soundDuration);
    if (isLooping())
        sleep_.reset();
    else
        sleep_ = clock_.after(quietFrom_ + linger - clock_.now(), [this] { mixer_.reset(); });
}

} // namespace voltara
