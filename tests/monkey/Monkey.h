#pragma once

#include "tests/app/support/User.h"

#include <map>
#include <random>

namespace voltara {

/// Plays the whole application at random, but aims well enough to build circuits, run them, and save and open them.
/// It looks at the application to aim, and acts only by mouse, keyboard and clock. A seed always plays the same game.
class Monkey {
public:
    Monkey(User& user, unsigned seed);

    /// Does one thing, which may leave the mouse button down.
    void act();

    /// Presses, moves, releases, keys and steps of the clock, so far.
    long events() const { return events_; }
    /// How often it has seen each thing that shows that it aims well.
    const std::map<std::string, long>& sightings() const { return sightings_; }

private:
    int upTo(std::size_t count) { return int(random_() % count); }
    bool oneIn(int count) { return upTo(count) == 0; }
    QPointF anywhere();
    QPointF anyHole();
    std::optional<QPointF> somethingIn(const Sprite& root);

    void flail();
    void pokeTheInterface();
    void pokeTheBoard();
    void dismiss();
    void placeSomething();
    void useATool();
    void buildALoop();
    void operate();
    void useTheFileMenu();
    void pressAKey();
    void passTime();
    void look();

    User& user_;
    std::mt19937 random_;
    long events_ = 0;
    std::map<std::string, long> sightings_;
    std::vector<Subscription> counters_;
};

} // namespace voltara
