#pragma once

#include "platform/Signal.h"

#include <string_view>
#include <type_traits>

namespace voltara {

class Sprite;

/// The name of an event, tied to the class that carries it.
template <class E>
struct EventType {
    std::string_view name;
};

enum class Bubbles { No, Yes };

/// When a listener hears an event: on its way down to the target, or at the target and on its way back up.
enum class Phase { Capture, Bubble };

/// Something that happened, travelling through the display tree. Derived classes add their payload.
class Event {
public:
    template <class E>
    explicit Event(EventType<E> type, Bubbles bubbles = Bubbles::Yes) : type_(type.name), bubbles_(bubbles)
    {
    }
    virtual ~Event() = default;

    std::string_view type() const { return type_; }
    bool bubbles() const { return bubbles_ == Bubbles::Yes; }
    /// The sprite that the event was sent to, if it was sent to one.
    Sprite* target() const { return target_; }

    /// The other listeners of this object still hear the event; other objects do not.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }

private:
    friend class EventDispatcher;
    friend class Sprite;

    std::string_view type_;
    Bubbles bubbles_;
    Sprite* target_ = nullptr;
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
};

/// An object that events can be sent to. A handler takes the event, or nothing.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    /// Listens for as long as the result is kept.
    template <class E, class Handler>
    Subscription on(EventType<E> type, Handler handler, Phase phase = Phase::Bubble)
    {
        return (phase == Phase::Capture ? capturing_ : bubbling_).connect([type, handler](Event& event) mutable {
            E* typed = event.type_ == type.name && !event.stoppedImmediately_ ? dynamic_cast<E*>(&event) : nullptr;
            if (!typed)
                return;
            if constexpr (std::is_invocable_v<Handler&, E&>)
                handler(*typed);
            else
                handler();
        });
    }

    /// Listens for as long as this object lives.
    template <class E, class Handler>
    void listen(EventType<E> type, Handler handler, Phase phase = Phase::Bubble)
    {
        lifelong_.push_back(on(type, std::move(handler), phase));
    }

    /// Lets events of this type go no further than this object.
    template <class E>
    void swallow(EventType<E> type)
    {
        listen(type, [](Event& event) { event.stopPropagation(); });
    }

    virtual void dispatch(Event& event) { notify(event, Phase::Bubble); }
    void dispatch(Event&& event) { dispatch(event); }

protected:
    void notify(Event& event, Phase phase) const { (phase == Phase::Capture ? capturing_ : bubbling_)(event); }

private:
    Signal<Event&> capturing_;
    Signal<Event&> bubbling_;
    std::vector<Subscription> lifelong_;
};

} // namespace voltara
