#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace voltara {

/// Keeps a listener or a timer alive; dropping it ends that at once, even from inside a handler.
/// It may outlive whatever it listens to.
class [[nodiscard]] Subscription {
public:
    struct Link {
        bool connected = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        const Subscription earlier(std::exchange(link_, std::move(other.link_)));
        return *this;
    }
    ~Subscription()
    {
        if (link_)
            link_->connected = false;
    }

    void reset() { *this = {}; }
    explicit operator bool() const { return link_ && link_->connected; }

private:
    std::shared_ptr<Link> link_;
};

/// Calls its listeners in the order in which they were connected. One connected during a call waits for the next.
template <class... Args>
class Signal {
public:
    Subscription connect(std::function<void(Args...)> handler)
    {
        std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
        auto listener = std::make_shared<Listener>(Listener{{}, std::move(handler)});
        listeners_.push_back(listener);
        return Subscription(std::move(listener));
    }

    void operator()(Args... args) const
    {
        // A copy, because a handler may connect to this signal or destroy it.
        for (const auto& entry : std::vector(listeners_))
            if (const auto listener = entry.lock(); listener && listener->connected)
                listener->handler(args...);
    }

    bool hasListeners() const
    {
        for (const auto& entry : listeners_)
            if (const auto listener = entry.lock(); listener && listener->connected)
                return true;
        return false;
    }

private:
    struct Listener : Subscription::Link {
        std::function<void(Args...)> handler;
    };

    std::vector<std::weak_ptr<Listener>> listeners_;
};

} // namespace voltara
