/*
 * Derives the states from the one a type starts in: Position1 means two positions, Position2 means
 * three, and a start not listed gives Fixed alone.
 */
#include "tests/app/support/ComponentStates.h"

namespace voltara {

std::vector<State> statesOf(const ComponentType& type)
{
    using enum State;
    switch (type.initialState) {
    case Disconnected:
        return {Disconnected, Connected};
    case Open:
    case Closed:
        return {Open, Closed};
    case Up:
        return {Up, Down};
    case Position1:
        return {Position1, Position2};
    case Position2:
        return {Position1, Position2, Position3};
    default:
        return {Fixed};
    }
}

} // namespace voltara
