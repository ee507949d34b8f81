/*
 * Decides whether a component fits the holes under its terminals, and fixes it there. Holes are
 * found first, then tested, then filled, since testing and attaching both read the hole of each
 * point. Wires in the way do not make a place invalid; attaching cuts or deletes them.
 */
#include "app/board/model/Placing.h"

#include "app/board/model/Wiring.h"

#include <algorithm>

namespace voltara {
namespace {

BoardItem* holderOfSlot(const AnchorPoint& point)
{
    const AnchorPoint* occupant = point.hole->branches[point.branchIndex];
    return occupant ? occupant->associatedItem : nullptr;
}

bool areHoleBranchesAlreadyOccupiedByComponents(const Component& component)
{
    return std::ranges::any_of(component.points(), [](const AnchorPoint& point) {
        // A wire in the slot is no obstacle, as removeRedundantLines deletes it when the component
        // is attached.
        return holderOfSlot(point) && !holderOfSlot(point)->isWire();
    });
}

bool isHoleBetweenTerminals(const BoardHole& hole, const Component& component)
{
    // The span gives indices of terminals. A type without one has no stretch to guard, so no hole
    // lies between.
    const auto& span = component.type().layout.span;
    return span && isHoleBetweenHoles(hole, *component.point(span->front()).hole, *component.point(span->back()).hole);
}

bool anyPointsBetweenComponentsPoints(const Board& board, const Component& component)
{
    return std::ranges::any_of(board.boardHoles(), [&](const BoardHole& hole) {
        return isHoleBetweenTerminals(hole, component) && findNumberOfPointsInHole(hole) > 0;
    });
}

/// Such a terminal would look joined to the other component's body, and not be.
bool anyTerminalUnderAnotherComponent(const Board& board, const Component& component)
{
    return std::ranges::any_of(board.components(), [&](const auto& other) {
        return std::ranges::any_of(
            component.points(), [&](const AnchorPoint& point) { return isHoleBetweenTerminals(*point.hole, *other); });
    });
}

/// A wire straight from one terminal to another leaves by their own slots, so this removes short circuits too.
void removeRedundantLines(Board& board, const Component& component)
{
    // The holder is looked up afresh for each point; a list made beforehand would name a wire
    // between two terminals twice.
    for (const AnchorPoint& point : component.points())
        if (BoardItem* holder = holderOfSlot(point); holder && holder->isWire())
            board.deleteFromBoard(*holder);
}

} // namespace

void findHolesUnderPoints(Board& board, BoardItem& item)
{
    for (AnchorPoint& point : item.points())
        point.hole = board.getNearestHole(point.position);
}

void rotateComponent(Board& board, Component& component, int degrees)
{
    component.setRotation(degrees);
    findHolesUnderPoints(board, component);
}

bool areComponentHolesValid(const Board& board, const Component& component)
{
    // Must come first, as the tests below dereference the holes.
    if (component.areAnyPointHolesNull())
        return false;
    return component.isMultimeter() ||
           (!areHoleBranchesAlreadyOccupiedByComponents(component) &&
            !anyPointsBetweenComponentsPoints(board, component) && !anyTerminalUnderAnotherComponent(board, component));
}

void attachComponentToBoard(Board& board, Component& component)
{
    if (!component.isMultimeter()) {
        // Cutting comes before removal: a wire from hole 8 to 15 over terminals at 10 and 13 of
        // that row becomes 8-10, 10-13 and 13-15, and the middle piece, now in the terminals' own
        // slots, can be found and deleted.
        for (AnchorPoint& point : component.points())
            splitAnyExistingLinesAt(board, *point.hole);
        removeRedundantLines(board, component);
    }
    // Comes last, since a terminal already in its hole would make splitAnyExistingLinesAt return
    // without cutting.
    component.pushPoints();
}

} // namespace voltara
