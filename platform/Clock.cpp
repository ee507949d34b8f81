/*
 * Runs timers against a time that moves only through advanceTo. The clock keeps weak references
 * and the caller's Subscription holds the timer, so a timer ends when its subscription is dropped.
 */
#include "platform/Clock.h"

#include <algorithm>

namespace voltara {

Subscription Clock::after(Milliseconds delay, std::function<void()> handler)
{
    return start({{}, now_ + delay, 0, std::move(handler)});
}

Subscription Clock::every(Milliseconds period, std::function<void()> handler)
{
    return start({{}, now_ + period, period, std::move(handler)});
}

Subscription Clock::start(Timer timer)
{
    std::erase_if(timers_, [](const auto& entry) { return entry.expired(); });
    auto started = std::make_shared<Timer>(std::move(timer));
    timers_.push_back(started);
    return Subscription(std::move(started));
}

std::shared_ptr<Clock::Timer> Clock::earliest() const
{
    std::shared_ptr<Timer> first;
    // On equal due times the timer started first wins, because a later one must be strictly
    // earlier to replace it.
    for (const auto& entry : timers_)
        if (auto timer = entry.lock(); timer && timer->connected && (!first || timer->due < first->due))
            first = std::move(timer);
    return first;
}

std::optional<Milliseconds> Clock::nextTimer() const
{
    const auto timer = earliest();
    return timer ? std::optional(timer->due) : std::nullopt;
}

void Clock::advanceTo(Milliseconds time)
{
    for (auto timer = earliest(); timer && timer->due <= time; timer = earliest()) {
        now_ = std::max(now_, timer->due);
        // Rescheduled before the handler runs, so a handler that asks for the next timer sees the
        // new state. With a period of 16, advancing from 0 to 40 fires at 16 and 32 and leaves 48
        // due.
        timer->due += timer->period;
        timer->connected = timer->period > 0;
        timer->handler();
    }
    now_ = std::max(now_, time);
}

void Clock::step(Milliseconds duration)
{
    advanceTo(now_ + duration);
    frame_();
}

} // namespace voltara
