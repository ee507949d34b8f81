// monkey SEED EVENTS: plays that many random events, and fails if the board is ever unsound, if memory keeps growing,
// or if the game was too aimless to prove anything. It is meant for the sanitized build.

#include "tests/app/support/BoardInvariants.h"
#include "tests/monkey/Monkey.h"

#include <QGuiApplication>

#include <iostream>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace voltara {
namespace {

constexpr int rounds = 8;
/// The caches of pictures fill early in a game. After that only the few that it had missed may still come.
constexpr double allowedGrowthMiB = 12;

double heapMiB()
{
#ifdef __SANITIZE_ADDRESS__
    return double(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
    return double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
#endif
}

/// Comes back to the same state after every round, so that the heap can be compared.
void tidyUp(User& user)
{
    user.release();
    user.click({100, 10});
    user.click({100, 10});
    user.wait(6000);
    user.startWith("*");
    user.wait(6000);
    user.screenshot();
}

bool play(unsigned seed, long events)
{
    User user(seed % 2 == 0 ? "de-DE" : "en-GB");
    Monkey monkey(user, seed);
    std::vector<double> heaps;
    for (int round = 1; round <= rounds; ++round) {
        while (monkey.events() < events * round / rounds) {
            monkey.act();
            if (const auto sound = user.stage.isMouseDown() ? testing::AssertionSuccess() : boardIsSound(user);
                !sound) {
                std::cout << "after " << monkey.events() << " events: " << sound.message() << '\n';
                return false;
            }
        }
        tidyUp(user);
        std::cout << monkey.events() << " events, heap " << heaps.emplace_back(heapMiB()) << " MiB" << std::endl;
        if (!user.isIdle() || !user.audio.loops().empty()) {
            std::cout << "something still runs on an empty board\n";
            return false;
        }
    }
    for (const auto& [what, count] : monkey.sightings())
        std::cout << what << ": seen " << count << " times\n";
    return heaps.back() < heaps[rounds / 2 - 1] + allowedGrowthMiB &&
           std::ranges::none_of(monkey.sightings(), [](const auto& sighting) { return sighting.second == 0; });
}

} // namespace
} // namespace voltara

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3 || arguments[2].toLong() <= 0) {
        std::cerr << "usage: monkey SEED EVENTS\n";
        return 2;
    }
    return voltara::play(arguments[1].toUInt(), arguments[2].toLong()) ? 0 : 1;
}
