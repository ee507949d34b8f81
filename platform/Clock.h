#pragma once

#include "platform/Signal.h"

#include <cstdint>
#include <optional>

namespace voltara {

using Milliseconds = std::int64_t;

/// Time as the application knows it. It moves only when told to: by the window in real time, or by a test.
class Clock {
public:
    static constexpr Milliseconds frameInterval = 16;

    Milliseconds now() const { return now_; }

    /// Frames are made only while somebody listens, so let go as soon as nothing moves.
    Subscription onFrame(std::function<void()> handler) { return frame_.connect(std::move(handler)); }
    Subscription after(Milliseconds delay, std::function<void()> handler);
    Subscription every(Milliseconds period, std::function<void()> handler);
    /// Calls the handler once the present event has been dealt with.
    Subscription soon(std::function<void()> handler) { return after(0, std::move(handler)); }

    /// Fires the timers that fall due up to that time, in order.
    void advanceTo(Milliseconds time);
    /// Lets the time pass and then makes one frame.
    void step(Milliseconds duration = frameInterval);

    bool wantsFrames() const { return frame_.hasListeners(); }
    std::optional<Milliseconds> nextTimer() const;

private:
    struct Timer : Subscription::Link {
        Milliseconds due;
        Milliseconds period; ///< 0 for a timer that fires once.
        std::function<void()> handler;
    };

    Subscription start(Timer timer);
    std::shared_ptr<Timer> earliest() const;

    Milliseconds now_ = 0;
    Signal<> frame_;
    std::vector<std::weak_ptr<Timer>> timers_;
};

} // namespace voltara
