/*
 * Moves a component's contacts, with or without a sound, then redraws it and asks for a new
 * solution.
 */
#include "app/simulation/Switchboard.h"

#include "app/board/Sounds.h"

#include <algorithm>

namespace voltara {
namespace {

/// The moves that make the second of the two clicks.
constexpr std::pair<Family, State> snappingMoves[]{
    {Family::CircuitBreaker, State::Open},  {Family::PushToMakeSwitch, State::Up},
    {Family::PushToBreakSwitch, State::Up}, {Family::SPSTSwitch, State::Open},
    {Family::SPSTSwitch, State::Closed},    {Family::SPDTSwitch, State::Position1},
    {Family::SPDTSwitch, State::Position2}, {Family::DPSTSwitch, State::Position1},
    {Family::DPSTSwitch, State::Position3}, {Family::DPDTSwitch, State::Position1},
    {Family::DPDTSwitch, State::Position3},
};

} // namespace

void Switchboard::setState(Component& component, State state) const
{
    // Pairs that are not listed get the other sound: a DPST switch snaps at Position1 and
    // Position3, but not on reaching Position2 between them.
    const bool snaps = std::ranges::count(snappingMoves, std::pair(component.family(), state)) > 0;
    audio.play(snaps ? sound::ToggleSwitch2Sound : sound::ToggleSwitchSound);
    setStateSilently(component, state);
}

void Switchboard::setStateSilently(Component& component, State state) const
{
    // The state is set first, so that the refresh draws the new position.
    component.setState(state);
    view.refresh(component);
    circuitShapeChanged();
}

} // namespace voltara
