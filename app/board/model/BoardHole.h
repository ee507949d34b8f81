#pragma once

#include "app/board/model/Vec2.h"

#include <array>
#include <string>

namespace voltara {

struct AnchorPoint;

inline constexpr int holeColumns = 22;
inline constexpr int holeRows = 19;
inline constexpr int holeCount = holeColumns * holeRows;
inline constexpr int holeSpacing = 40;

/// Documents store stage positions, so the grid can never move.
inline constexpr Vec2 firstHolePosition{144, 24};
inline constexpr Vec2 lastHolePosition =
    firstHolePosition + Vec2{(holeColumns - 1) * holeSpacing, (holeRows - 1) * holeSpacing};

/// The branch slots of a hole. The first four are the directions in which a wire or a component leaves it.
namespace slot {
inline constexpr int none = -1;
inline constexpr int left = 0;
inline constexpr int up = 1;
inline constexpr int right = 2;
inline constexpr int down = 3;
inline constexpr int firstProbe = 4;      ///< Red and black of multimeter 1, then of 2 and of 3.
inline constexpr int secondWiper = 10;    ///< A variable resistor has two points in its wiper's hole.
inline constexpr int firstMeasuring = 11; ///< The solver measures from here. This slot and the last stay empty.
} // namespace slot

inline constexpr int maximumNumberOfComponentNodeBranches = 4;
inline constexpr int maximumNumberOfNodeBranches = 13;

/// One hole of the board. Everything that connects does so through a hole's slots.
struct BoardHole {
    int number = 0; ///< From 1, row by row.
    std::array<AnchorPoint*, maximumNumberOfNodeBranches> branches{};

    int row() const { return (number - 1) / holeColumns + 1; }
    int column() const { return (number - 1) % holeColumns + 1; }
    std::string name() const { return "hole" + std::to_string(number); }
    Vec2 position() const
    {
        return firstHolePosition + Vec2{double((column() - 1) * holeSpacing), double((row() - 1) * holeSpacing)};
    }
};

int findNumberOfPointsInHole(const BoardHole& hole);

/// Whether the hole lies on the row or column from `a` to `b`, and is neither of them.
bool isHoleBetweenHoles(const BoardHole& hole, const BoardHole& a, const BoardHole& b);

/// A schematic marks a hole with a dot when it holds more points than this.
int getMaxNumberOfPointsBeforeConnectorDot(const BoardHole& hole);

} // namespace voltara
