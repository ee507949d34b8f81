/*
 * Tests whether a wire may lie where it is, and attaches it so that wires meet at their ends.
 * Attaching cuts older wires at the new wire's ends, then cuts the new wire at inner holes that
 * hold points, and keeps the pieces whose slots are free. The work rests on hole numbers, which
 * differ by 1 between neighbours in a row and by holeColumns between neighbours in a column.
 * Cutting replaces wires with new ones, so a reference to a wire may be dead afterwards.
 */
#include "app/board/model/Wiring.h"

#include <algorithm>
#include <utility>

namespace voltara {
namespace {

/// The numbers of a wire's two holes, the smaller first.
std::pair<int, int> extentOf(const Wire& wire)
{
    return std::minmax(wire.point1().hole->number, wire.point2().hole->number);
}

bool overlap(const Wire& a, const Wire& b)
{
    // One hole is enough to tell a wire's row or column, as its other end lies in the same one.
    const BoardHole& holeA = *a.point1().hole;
    const BoardHole& holeB = *b.point1().hole;
    const bool inLine = a.isHorizontal() == b.isHorizontal() &&
                        (a.isHorizontal() ? holeA.row() == holeB.row() : holeA.column() == holeB.column());
    // Strict comparisons let wires share an end: 3-6 and 6-9 do not overlap, as 6 < 6 fails, while
    // 3-6 and 5-9 do, as 5 < 6 and 3 < 9.
    return inLine && extentOf(b).first < extentOf(a).second && extentOf(a).first < extentOf(b).second;
}

bool isLineOverlappingExistingLine(const Board& board, const Wire& wire)
{
    // The wire may itself be among the board's wires, and would overlap itself.
    return std::ranges::any_of(board.wires(),
                               [&](const auto& other) { return other.get() != &wire && overlap(wire, *other); });
}

bool areHoleBranchesAlreadyOccupied(const Wire& wire)
{
    return std::ranges::any_of(wire.points(),
                               [](const AnchorPoint& end) { return end.hole->branches[end.branchIndex]; });
}

bool isPointBetweenPowerSupplyTerminals(const Board& board, const AnchorPoint& end)
{
    return std::ranges::any_of(board.components(), [&](const auto& component) {
        return component->isPowerSupply() &&
               isHoleBetweenHoles(*end.hole, *component->point1().hole, *component->point2().hole);
    });
}

/// A piece that would lie in a taken slot, such as the stretch between the terminals of a component, is dropped.
void addPiece(Board& board, BoardHole& from, BoardHole& to)
{
    // The piece has to exist before its slots can be tested, and the test has to precede
    // pushPoints, after which the piece's own ends would count as occupants.
    Wire& piece = board.createNewLine(from, to);
    if (areHoleBranchesAlreadyOccupied(piece))
        board.deleteFromBoard(piece);
    else
        piece.pushPoints();
}

void splitLineAtHole(Board& board, Wire& wire, BoardHole& hole)
{
    // The holes are fetched first, as the wire is gone after the deletion.
    BoardHole& from = *wire.point1().hole;
    BoardHole& to = *wire.point2().hole;
    board.deleteFromBoard(wire);
    addPiece(board, from, hole);
    addPiece(board, hole, to);
}

std::vector<Wire*> linesAcross(const Board& board, const BoardHole& hole)
{
    // Gathered into a list because the callers go on to delete wires, which would upset a loop
    // over the board's own.
    std::vector<Wire*> across;
    for (const auto& wire : board.wires())
        if (isLineAcrossHole(*wire, hole))
            across.push_back(wire.get());
    return across;
}

/// The inner holes that hold a point. Where another wire runs across one (under a probe), two ends there would look
/// joined to that wire without being so; such a hole is passed over.
std::vector<BoardHole*> getHolesForSplit(Board& board, const Wire& wire)
{
    std::vector<BoardHole*> holes;
    const auto [first, last] = extentOf(wire);
    const int step = wire.isHorizontal() ? 1 : holeColumns;
    // The ends are left out: a wire from 12 to 16 in a row visits 13, 14 and 15. The wire must
    // already be among the board's wires, as it is itself the one line expected across each hole.
    for (int number = first + step; number < last; number += step)
        if (BoardHole& hole = board.hole(number);
            findNumberOfPointsInHole(hole) > 0 && linesAcross(board, hole).size() == 1)
            holes.push_back(&hole);
    return holes;
}

void splitCurrentLineAtMultiple(Board& board, Wire& wire, std::vector<BoardHole*> holes)
{
    // Read before the deletion, for the same reason as in splitLineAtHole.
    const auto [first, last] = extentOf(wire);
    board.deleteFromBoard(wire);
    holes.push_back(&board.hole(last));
    BoardHole* start = &board.hole(first);
    // The holes must run from the smaller number to the larger. For a wire 12-16 with holes 14 and
    // 15, the list becomes 14, 15, 16 and the pieces are 12-14, 14-15 and 15-16, each starting
    // where the last one ended.
    for (BoardHole* hole : holes)
        addPiece(board, *std::exchange(start, hole), *hole);
}

} // namespace

bool isLinePositionValid(const Board& board, const Wire& wire)
{
    // The null test guards the others, which dereference both holes.
    return !wire.areAnyPointHolesNull() && wire.point1().hole != wire.point2().hole &&
           !isLineOverlappingExistingLine(board, wire) && !areHoleBranchesAlreadyOccupied(wire) &&
           !isPointBetweenPowerSupplyTerminals(board, wire.point1()) &&
           !isPointBetweenPowerSupplyTerminals(board, wire.point2());
}

void attachLineToBoard(Board& board, Wire& wire)
{
    wire.snap();
    // Done before the wire's own ends enter their slots, since splitAnyExistingLinesAt leaves a
    // hole alone once it holds an end.
    for (AnchorPoint& end : wire.points())
        splitAnyExistingLinesAt(board, *end.hole);
    // The wire survives in the last branch alone, so callers must not use the reference after this
    // call.
    if (auto holes = getHolesForSplit(board, wire); !holes.empty())
        splitCurrentLineAtMultiple(board, wire, std::move(holes));
    else if (areHoleBranchesAlreadyOccupied(wire))
        board.deleteFromBoard(wire); // It lay along another wire, as only a document can have it.
    else
        wire.pushPoints();
}

void splitAnyExistingLinesAt(Board& board, BoardHole& hole)
{
    // A probe does not count, as a wire may run on beneath it.
    if (std::ranges::any_of(hole.branches, [](const AnchorPoint* point) { return point && !point->isProbe(); }))
        return;
    // Where two wires cross at the hole, both are cut. The first cut already puts ends into it, so
    // the test above must not be repeated within the loop.
    for (Wire* wire : linesAcross(board, hole))
        splitLineAtHole(board, *wire, hole);
}

bool isLineAcrossHole(const Wire& wire, const BoardHole& hole)
{
    return isHoleBetweenHoles(hole, *wire.point1().hole, *wire.point2().hole);
}

} // namespace voltara
