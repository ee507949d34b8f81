#pragma once

#include "platform/audio/Recording.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <vector>

namespace voltara {

/// An open OpenAL device with its buffers and sources. There can be only one at a time.
class Mixer {
public:
    /// Single sounds at once. One more takes the place of the oldest.
    static constexpr int voiceCount = 16;
    static constexpr double maximumLoopGain = 2;

    /// A context on the system's audio device, or null if there is none.
    static ALCcontext* openDefaultDevice();
    /// A context on that device, with any further attributes that the device needs. If it fails, the device is closed.
    static ALCcontext* createContext(ALCdevice& device, std::vector<ALCint> attributes = {});

    /// Takes over the context and its device.
    explicit Mixer(ALCcontext& context);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void play(const Recording& recording);
    /// Starts the loop if need be. It is ended by a gain of 0: OpenAL glides to a new gain, but stops with a click.
    void setLoopGain(const Recording& recording, double gain);

private:
    /// OpenAL's objects by the samples that they play.
    using Objects = std::map<const void*, ALuint>;

    ALint buffer(const Recording& recording);

    ALCcontext& context_;
    std::array<ALuint, voiceCount> voices_{}; ///< In the order in which they were last started.
    Objects loops_;
    Objects buffers_;
};

} // namespace voltara
