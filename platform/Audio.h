#pragma once

#include <memory>
#include <string_view>

namespace voltara {

/// A sound that loops for as long as its channel is kept.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// From 0 (silent) to 1 (full); more counts as 1.
    virtual void setVolume(double volume) = 0;
};

/// Plays the embedded sounds by name, any number at once.
class Audio {
public:
    virtual ~Audio() = default;

    /// Copies of one sound started at one moment are heard as one; different sounds mix.
    virtual void play(std::string_view sound) = 0;
    /// Never null, and at full volume. The channel must not outlive this object.
    [[nodiscard]] virtual std::unique_ptr<SoundChannel> loop(std::string_view sound) = 0;
};

} // namespace voltara
