/*
 * Owns the holes, wires, components and multimeters, and finds the hole for a position. Items are
 * made and destroyed only here, so the observer hears of each. Creating an item puts none of its
 * points into a slot, but deleting it takes them out. Multimeters have a list of their own, yet
 * draw their item numbers from the same counter as other components.
 */
#include "app/board/model/Board.h"

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

/// The row or column, from 1, nearest to a distance from the first; halves go up.
double nearestLine(double distance)
{
    return std::floor(std::trunc(distance) / holeSpacing + 0.5) + 1;
}

} // namespace

Board::Board() : holes_(holeCount)
{
    for (int number = 1; number <= holeCount; ++number)
        hole(number).number = number;
}

BoardHole* Board::getNearestHole(Vec2 position)
{
    const double column = nearestLine(position.x - firstHolePosition.x);
    const double row = nearestLine(position.y - firstHolePosition.y);
    // Compared as doubles, so that only values within the grid are converted to int.
    const bool onGrid = column >= 1 && column <= holeColumns && row >= 1 && row <= holeRows;
    return onGrid ? &hole(int(row), int(column)) : nullptr;
}

BoardHole* Board::getNearestHoleInLine(Vec2 position, const AnchorPoint& otherEnd)
{
    const Vec2 reach = position - otherEnd.position;
    // A reach of (90, -30) keeps the other end's row and takes the column from the position. Equal
    // parts choose the column. The other end must have a hole.
    const bool isNearerToHorizontal = std::abs(std::trunc(reach.x)) > std::abs(std::trunc(reach.y));
    const Vec2 anchor = otherEnd.hole->position();
    return getNearestHole(isNearerToHorizontal ? Vec2{position.x, anchor.y} : Vec2{anchor.x, position.y});
}

int Board::countOf(Family family) const
{
    if (family == Family::Multimeter)
        return int(multimeters_.size());
    return int(std::ranges::count(components_, family, &Component::family));
}

template <class T>
T& Board::adopt(List<T>& list, std::unique_ptr<T> item)
{
    // The list holds pointers, so this reference stays valid when the vector grows. The observer
    // is told once the item is in the list.
    T& adopted = *list.emplace_back(std::move(item));
    if (observer_)
        observer_->itemAdded(adopted);
    return adopted;
}

Component& Board::createNewComponent(const ComponentType& type)
{
    const int number = ++componentCount_;
    if (type.family == Family::Multimeter)
        return adopt(multimeters_, std::make_unique<Multimeter>(number, type, getNextAvailableMultimeterNumber()));
    Component& component = adopt(components_, std::make_unique<Component>(number, type));
    // Runs over all batteries, to give the new one the resistance that the current battery type
    // asks for. The observer has been told of it by then.
    if (component.isBattery())
        updateBatteryResistances();
    return component;
}

int Board::getNextAvailableMultimeterNumber() const
{
    // Takes the lowest free number: with 1 and 3 in use it gives 2, and with all taken 0.
    for (int number = 1; number <= maximumMultimeters; ++number)
        if (std::ranges::count(multimeters_, number, &Multimeter::multimeterNumber) == 0)
            return number;
    return 0;
}

Wire& Board::createNewLine(BoardHole& from, BoardHole& to)
{
    auto wire = std::make_unique<Wire>(++lineCount_);
    wire->point1().hole = &from;
    wire->point2().hole = &to;
    // Done before adopting, so the observer meets a wire with its positions and slots set.
    wire->snap();
    return adopt(wires_, std::move(wire));
}

void Board::deleteFromBoard(BoardItem& item)
{
    // The holes hold plain pointers to the points, so these must come out before the item is
    // destroyed. The observer comes next, while the item can still be read.
    item.pullPoints();
    if (observer_)
        observer_->itemRemoved(item);
    const auto isItem = [doomed = &item](const auto& entry) { return entry.get() == doomed; };
    if (item.isWire())
        std::erase_if(wires_, isItem);
    else if (item.asComponent()->isMultimeter())
        std::erase_if(multimeters_, isItem);
    else
        std::erase_if(components_, isItem);
}

void Board::clearExistingCircuit()
{
    const auto clear = [this](auto& list) {
        // Each deletion shortens the list, which would break an iterator over it; taking the last
        // item does not depend on one.
        while (!list.empty())
            deleteFromBoard(*list.back());
    };
    clear(multimeters_);
    clear(components_);
    clear(wires_);
}

void Board::setBatteryType(BatteryType type)
{
    batteryType_ = type;
    updateBatteryResistances();
}

void Board::updateBatteryResistances()
{
    // Overwrites both resistances, so switching back from ideal restores the rated value.
    for (const auto& component : components_)
        if (component->isBattery())
            component->coldResistance = component->resistance =
                batteryType_ == BatteryType::Ideal ? 0 : component->ratings().resistance;
}

} // namespace voltara
