/*
 * Stands in for Audio and records requests instead of playing them. Single sounds gather in a list
 * that takePlayed() empties, while a loop has an entry for as long as its channel exists, so tests
 * can see what is running and how loud.
 */
#pragma once

#include "platform/Audio.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace voltara {

/// Plays nothing, and remembers what it was asked to play, every copy.
class HeardAudio : public Audio {
public:
    struct Loop {
        std::string sound;
        double volume = 1;
    };

    void play(std::string_view sound) override { played_.emplace_back(sound); }
    std::unique_ptr<SoundChannel> loop(std::string_view sound) override
    {
        return std::make_unique<Channel>(loops_, sound);
    }

    /// The single sounds since the last call.
    std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }
    const std::list<Loop>& loops() const { return loops_; }

private:
    // Adds its entry when built and erases it when destroyed. The list it refers to must outlive
    // it, so channels have to go before the HeardAudio.
    class Channel : public SoundChannel {
    public:
        Channel(std::list<Loop>& loops, std::string_view sound)
            : loops_(loops), loop_(loops.insert(loops.end(), {std::string(sound)}))
        {
        }
        ~Channel() override { loops_.erase(loop_); }

        void setVolume(double volume) override { loop_->volume = volume; }

    private:
        std::list<Loop>& loops_;
        // Stays valid while other loops come and go, which a std::list guarantees and a vector
        // would not.
        std::list<Loop>::iterator loop_;
    };

    std::vector<std::string> played_;
    std::list<Loop> loops_;
};

} // namespace voltara
