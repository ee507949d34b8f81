#pragma once

#include "app/board/model/BoardHole.h"

#include <span>
#include <vector>

namespace voltara {

class BoardItem;
class Component;

/// A wire's end, a component's terminal or a probe's tip.
struct AnchorPoint {
    BoardItem* associatedItem = nullptr;
    int index = 0; ///< 1 for its item's `point1`, and so on.
    Vec2 position;
    BoardHole* hole = nullptr;          ///< The hole that it is in or over.
    BoardHole* lastValidHole = nullptr; ///< The hole in whose slot it was last put.
    int branchIndex = slot::none;
    bool onBoard = false; ///< It is in slot `branchIndex` of its hole.

    bool isProbe() const { return branchIndex >= slot::firstProbe && branchIndex < slot::secondWiper; }
};

/// Puts the point into its slot, unless that is taken.
void addPointToHoleBranch(AnchorPoint& point);
/// Takes the point out of its slot; it keeps its `hole`.
void removePointFromHoleBranch(AnchorPoint& point);

/// What wires and components have in common: points, and what the solver found flowing through them.
class BoardItem {
public:
    BoardItem(int number, int numberOfPoints);
    BoardItem(const BoardItem&) = delete;
    BoardItem& operator=(const BoardItem&) = delete;
    virtual ~BoardItem() = default;

    /// Counts the wires, or the components, ever made; never given twice.
    int number() const { return number_; }

    /// Null for a wire.
    virtual Component* asComponent() { return nullptr; }
    const Component* asComponent() const { return const_cast<BoardItem*>(this)->asComponent(); }
    bool isWire() const { return !asComponent(); }

    int numberOfPoints() const { return int(points_.size()); }
    std::span<AnchorPoint> points() { return points_; }
    std::span<const AnchorPoint> points() const { return points_; }
    /// Counted from 1.
    AnchorPoint& point(int index) { return points_[index - 1]; }
    const AnchorPoint& point(int index) const { return points_[index - 1]; }
    AnchorPoint& point1() { return point(1); }
    const AnchorPoint& point1() const { return point(1); }
    AnchorPoint& point2() { return point(2); }
    const AnchorPoint& point2() const { return point(2); }

    bool areAnyPointHolesNull() const;
    bool hasBeenPlaced() const { return point1().lastValidHole != nullptr; }
    /// Puts every point into its slot, or takes every point out.
    void pushPoints();
    void pullPoints();
    /// Gives every point the hole that it was last in.
    void recallLastValidHoles();

    double current = 0;       ///< Amperes, positive when flowing in at `point1`.
    double voltageChange = 0; ///< Volts, `point1`'s side minus the other's.

private:
    int number_;
    std::vector<AnchorPoint> points_;
};

/// A wire between two holes of one row or one column. It has no resistance.
class Wire : public BoardItem {
public:
    explicit Wire(int number) : BoardItem(number, 2) {}

    bool isHorizontal() const { return point1().branchIndex == slot::left || point1().branchIndex == slot::right; }
    AnchorPoint& otherEnd(const AnchorPoint& end) { return point(3 - end.index); }

    /// Moves both ends onto their holes, and gives each the slot that leads to the other.
    void snap();
};

} // namespace voltara
