/*
 * Plays recordings through one OpenAL context, which the constructor makes current because the al
 * calls act on the current one. Single sounds share a fixed set of voices, while each looped
 * recording gets a source of its own. Both take their samples from buffer(), which uploads a
 * recording once and finds it again by the address of its samples.
 */
#include "platform/audio/Mixer.h"

#include <AL/alext.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace voltara {
namespace {

/// Discards what is written to standard error while it lives.
class MutedErrors {
public:
    MutedErrors()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors()
    {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    // Runs before the constructor's body, so it keeps the real stream and not the redirected one.
    int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool isIdle(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

} // namespace

ALCcontext* Mixer::openDefaultDevice()
{
    // No device is no fault, but the drivers under OpenAL complain of it at length and have no common switch.
    const MutedErrors muted;
    ALCdevice* device = alcOpenDevice(nullptr);
    return device ? createContext(*device) : nullptr;
}

ALCcontext* Mixer::createContext(ALCdevice& device, std::vector<ALCint> attributes)
{
    // The limiter catches a pile of sounds; placing them in space would only colour them on headphones.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    // The list is pairs closed by a 0, so callers pass whole pairs and no 0 of their own.
    ALCcontext* context = alcCreateContext(&device, attributes.data());
    if (!context)
        alcCloseDevice(&device);
    return context;
}

Mixer::Mixer(ALCcontext& context) : context_(context)
{
    alcMakeContextCurrent(&context_);
    alGenSources(voiceCount, voices_.data());
}

Mixer::~Mixer()
{
    // Sources go first, as OpenAL does not delete a buffer that a source still holds.
    alDeleteSources(voiceCount, voices_.data());
    for (const auto& [samples, source] : loops_)
        alDeleteSources(1, &source);
    for (const auto& [samples, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
    // Asked for while the context still exists; the device can be closed only after its context is
    // gone.
    ALCdevice* device = alcGetContextsDevice(&context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(&context_);
    alcCloseDevice(device);
}

void Mixer::play(const Recording& recording)
{
    const auto idle = std::ranges::find_if(voices_, isIdle);
    const auto chosen = idle == voices_.end() ? voices_.begin() : idle;
    // Keeps the oldest voice in front: with A B C D and B idle, the order becomes A C D B. If none
    // is idle, A is cut off and moves to the end.
    std::rotate(chosen, chosen + 1, voices_.end());

    const ALuint voice = voices_.back();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, buffer(recording));
    alSourcePlay(voice);
}

void Mixer::setLoopGain(const Recording& recording, double gain)
{
    ALuint& source = loops_[recording.samples.data()];
    if (!source) {
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, buffer(recording));
        alSourcei(source, AL_LOOPING, AL_TRUE);
        // OpenAL's own limit is 1, which would flatten the gain of several channels together.
        alSourcef(source, AL_MAX_GAIN, maximumLoopGain);
    }
    alSourcef(source, AL_GAIN, ALfloat(gain));
    // Playing a source that already plays would start it again from the beginning.
    if (isIdle(source))
        alSourcePlay(source);
}

ALint Mixer::buffer(const Recording& recording)
{
    const auto& [samples, sampleRate] = recording;
    ALuint& buffer = buffers_[samples.data()];
    if (!buffer) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size()), sampleRate);
    }
    return ALint(buffer);
}

} // namespace voltara
