/*
 * Compares the board with everything that has to agree with it: the slots of its holes, its text
 * and history, its pictures and its tiles. Each check throws at the first fault, and the entry
 * point turns that into a failed assertion which also holds the circuit's text, so later checks do
 * not run once one has failed.
 */
#include "tests/app/support/BoardInvariants.h"

#include "Private/Classes/MarzelUI/Tile.h"
#include "app/board/model/CircuitText.h"
#include "app/board/model/Wiring.h"
#include "app/shell/Document.h"

#include <stdexcept>

namespace voltara {
namespace {

void require(bool condition, const char* fault)
{
    if (!condition)
        throw std::logic_error(fault);
}

void checkPoints(const Board& board)
{
    int points = 0;
    const auto check = [&](const auto& items) {
        for (const auto& item : items) {
            for (const AnchorPoint& point : item->points()) {
                // The order matters: the hole is followed only once the point is known to be on
                // the board.
                require(point.onBoard && point.hole->branches[point.branchIndex] == &point,
                        "a point is not in its slot");
                require(point.position == point.hole->position(), "a point is not on its hole");
                ++points;
            }
        }
    };
    check(board.wires());
    check(board.components());
    check(board.multimeters());
    // Each point counted above has a slot of its own, so the sum can only fall below 0. With one
    // wire and three filled slots it ends at 2 - 3 = -1, which gives away a slot that was never
    // emptied.
    for (const BoardHole& hole : board.boardHoles())
        points -= findNumberOfPointsInHole(hole);
    require(points == 0, "a slot holds a point that is gone");
}

void checkWires(const Board& board)
{
    // Empty slots and probes do not count, so a wire may pass over a hole that holds nothing but
    // probes.
    for (const BoardHole& hole : board.boardHoles())
        if (std::ranges::any_of(hole.branches, [](const AnchorPoint* point) { return point && !point->isProbe(); }))
            for (const auto& wire : board.wires())
                require(!isLineAcrossHole(*wire, hole), "a wire crosses an end or a terminal");
}

/// Also finds slanted wires, which no text may hold.
void checkText(const User& user)
{
    Board copy;
    require(buildCircuit(copy, user.circuit()), "the board's text is refused");
    require(createCircuitData(copy) == user.circuit(), "the board's text reads back differently");
    require(user.workbench().document().history().current() == user.circuit(), "the history lags behind the board");
}

void checkPictures(const Board& board, const BoardView& view)
{
    const auto check = [&](const auto& items, const Sprite& layer, auto originOf) {
        // Equal sizes rule out a picture left over from a deleted item, which the loop over the
        // model would miss.
        require(layer.children().size() == items.size(), "a layer does not match the model");
        for (const auto& item : items)
            require(view.spriteOf(*item).position() == toQt(originOf(*item)), "a picture is out of place");
    };
    check(board.wires(), view.wireHolder, [](const Wire& wire) { return wire.point1().position; });
    check(board.components(), view.componentHolder, std::mem_fn(&Component::position));
    check(board.multimeters(), view.multimeterHolder, std::mem_fn(&Component::position));
}

void checkTiles(const User& user)
{
    const auto check = [&](std::string_view key, int limit, bool offered) {
        // Counts the whole family, so this one key stands for batteries of every voltage. A count
        // equal to the limit is sound but must disable the tile, while one more is a fault in
        // itself.
        const int count = user.board().countOf(findComponentType(key)->family);
        require(count <= limit, "a limit is exceeded");
        require(user.tile(key).enabled() == (offered && count < limit), "a tile does not match its count");
    };
    check("battery9V", maximumBatteries, true);
    check("capacitor1Farad", maximumCapacitors, true);
    check("multimeter", maximumMultimeters, !user.workbench().workspace().isSchematic());
}

} // namespace

testing::AssertionResult boardIsSound(const User& user)
{
    try {
        checkPoints(user.board());
        checkWires(user.board());
        checkText(user);
        checkPictures(user.board(), user.view());
        checkTiles(user);
        return testing::AssertionSuccess();
    } catch (const std::logic_error& fault) {
        return testing::AssertionFailure() << fault.what() << ": " << user.circuit();
    }
}

} // namespace voltara
