/*
 * Builds circuits straight on a Board, by hole number and with no user interface, for the solver
 * tests. Each point is plugged into a slot of its hole, which is how the solver finds what is
 * connected.
 */
#include "tests/app/simulation/solver/Bench.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace voltara {
namespace {

int firstFreeSlot(const BoardHole& hole)
{
    return int(std::ranges::find(hole.branches, nullptr) - hole.branches.begin());
}

void plug(AnchorPoint& point, BoardHole& hole)
{
    point.hole = &hole;
    // The point's own index may be taken by another part in the same hole, so it moves to the
    // first free slot. A free one must exist, which hasRoomIn tells beforehand.
    if (point.branchIndex != slot::none && point.branchIndex < maximumNumberOfComponentNodeBranches)
        point.branchIndex = firstFreeSlot(hole);
    addPointToHoleBranch(point);
}

} // namespace

Component& Bench::add(std::string_view key, const std::vector<int>& holes)
{
    Component& component = board.createNewComponent(*findComponentType(key));
    // Point indices start at 1, so the first number in the list is for point 1.
    for (AnchorPoint& point : component.points())
        plug(point, board.hole(holes.at(point.index - 1)));
    if (component.isPowerSupply())
        component.setState(State::Connected);
    return component;
}

Wire& Bench::wire(int from, int to)
{
    Wire& wire = board.createNewLine(board.hole(from), board.hole(to));
    for (AnchorPoint& end : wire.points())
        plug(end, *end.hole);
    return wire;
}

Multimeter& Bench::meter(MeterSetting setting, int red, int black)
{
    Multimeter& meter = *add("multimeter", {red, black}).asMultimeter();
    meter.setSetting(setting);
    return meter;
}

bool Bench::hasRoomIn(int hole)
{
    return firstFreeSlot(board.hole(hole)) < maximumNumberOfComponentNodeBranches;
}

CapacitorUpdate Bench::frame(Component& capacitor, double milliseconds)
{
    // The solve must come first, as the update works from the currents it leaves behind.
    EXPECT_FALSE(solver.solve().failure);
    return solver.updateCapacitor(capacitor, milliseconds);
}

void setCharge(Component& capacitor, double volts)
{
    capacitor.voltage = volts;
    capacitor.accumulatedCharge = volts * capacitor.ratings().capacitance;
}

} // namespace voltara
