/*
 * Answers questions about a hole from its number and its slots, changing nothing.
 */
#include "app/board/model/BoardHole.h"

#include "app/board/model/BoardItem.h"

#include <algorithm>

namespace voltara {
namespace {

bool isBetween(int value, int a, int b)
{
    // Excludes both ends in either order, so nothing lies between equal values.
    return std::min(a, b) < value && value < std::max(a, b);
}

} // namespace

int findNumberOfPointsInHole(const BoardHole& hole)
{
    return int(std::ranges::count_if(hole.branches, [](const AnchorPoint* point) { return point != nullptr; }));
}

bool isHoleBetweenHoles(const BoardHole& hole, const BoardHole& a, const BoardHole& b)
{
    if (a.row() == b.row())
        return hole.row() == a.row() && isBetween(hole.column(), a.column(), b.column());
    // Takes it that `a` and `b` share a column when their rows differ.
    return hole.column() == a.column() && isBetween(hole.row(), a.row(), b.row());
}

int getMaxNumberOfPointsBeforeConnectorDot(const BoardHole& hole)
{
    // With a probe in the hole, one more point is enough for a dot.
    if (std::ranges::any_of(hole.branches, [](const AnchorPoint* point) { return point && point->isProbe(); }))
        return 1;
    return hole.branches[slot::secondWiper] ? 3 : 2;
}

} // namespace voltara
