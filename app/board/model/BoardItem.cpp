/*
 * Moves points in and out of the slots of holes, keeping `onBoard` and the slot pointers in step.
 * An item's points go in and out together, and `lastValidHole` remembers where each was last put.
 */
#include "app/board/model/BoardItem.h"

#include <algorithm>

namespace voltara {

void addPointToHoleBranch(AnchorPoint& point)
{
    // A refused point stays off the board and keeps its old `lastValidHole`.
    if (point.branchIndex == slot::none || point.hole->branches[point.branchIndex])
        return;
    point.hole->branches[point.branchIndex] = &point;
    point.onBoard = true;
    point.lastValidHole = point.hole;
}

void removePointFromHoleBranch(AnchorPoint& point)
{
    // Only a point that is in the slot may clear it, or a refused one would throw out another. Its
    // hole and `branchIndex` must not have changed since it was put in.
    if (point.onBoard)
        point.hole->branches[point.branchIndex] = nullptr;
    point.onBoard = false;
}

BoardItem::BoardItem(int number, int numberOfPoints) : number_(number)
{
    for (int index = 1; index <= numberOfPoints; ++index)
        points_.push_back({.associatedItem = this, .index = index});
}

bool BoardItem::areAnyPointHolesNull() const
{
    return std::ranges::any_of(points_, [](const AnchorPoint& point) { return !point.hole; });
}

void BoardItem::pushPoints()
{
    std::ranges::for_each(points_, addPointToHoleBranch);
}

void BoardItem::pullPoints()
{
    std::ranges::for_each(points_, removePointFromHoleBranch);
}

void BoardItem::recallLastValidHoles()
{
    // Restores the holes alone; positions and `branchIndex` stay as they are.
    for (AnchorPoint& point : points_)
        point.hole = point.lastValidHole;
}

void Wire::snap()
{
    for (AnchorPoint& end : points())
        end.position = end.hole->position();
    const BoardHole& a = *point1().hole;
    const BoardHole& b = *point2().hole;
    // Numbers grow to the right and downwards. From hole 5 to hole 3 the first end gets the left
    // slot and the second the right one; from 1 to 23, one row below, they get down and up.
    const bool forwards = a.number < b.number;
    const auto [onwards, back] =
        a.row() == b.row() ? std::pair(slot::right, slot::left) : std::pair(slot::down, slot::up);
    point1().branchIndex = forwards ? onwards : back;
    point2().branchIndex = forwards ? back : onwards;
}

} // namespace voltara
