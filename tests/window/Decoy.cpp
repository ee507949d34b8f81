// A module that nobody may load: it ends whoever does.

#include <cstdlib>

[[gnu::constructor]] static void giveAway()
{
    std::abort();
}
