/*
 * Answers, for a point at which current enters an item, where it leaves, which resistance it meets
 * and which fields hold its current and voltage change. All of it rests on point numbers:
 * `associatedIndex` pairs the points that are joined in the present state, while `halfAt` assigns
 * each point to a branch. The two must divide the points alike, or a current would be booked on
 * the wrong half.
 */
#include "app/simulation/solver/Conduction.h"

#include <algorithm>

namespace voltara {
namespace {

/// The lowest point of a split part's second branch; 0 for any other item.
int firstPointOfSecondBranch(const Component* component)
{
    if (!component || !component->hasTwoBranches())
        return 0;
    return component->family() == Family::DPDTSwitch ? 4 : 3;
}

enum class Half { Whole, First, Second };

Half halfAt(const AnchorPoint& point, const Component* component)
{
    const int second = firstPointOfSecondBranch(component);
    if (second == 0)
        return Half::Whole;
    // Point 4 of a relay lies past the split at 3, yet it pairs with contact 1 or 2, so it counts
    // with the first branch; 3 and 5 form the second.
    const bool isCommonContact = component->family() == Family::Relay && point.index == 4;
    return point.index < second || isCommonContact ? Half::First : Half::Second;
}

/// Points are counted from 1, and 0 is none.
int partnerIn(int index, int a, int b)
{
    return index == a ? b : index == b ? a : 0;
}

int associatedIndex(const Component& component, int index)
{
    if (component.family() == Family::Relay) {
        const int contact = partnerIn(index, component.activated() ? 2 : 1, 4);
        // An open relay loses only the way between 3 and 5; its contacts still switch.
        return contact != 0 || component.openCircuit ? contact : partnerIn(index, 3, 5);
    }
    if (component.openCircuit)
        return 0;
    if (component.numberOfPoints() == 2 || component.isVariableResistor())
        return std::max(partnerIn(index, 1, 2), partnerIn(index, 3, 4));
    const int thrown = component.point1AssociatedPoint();
    // The pair without the point gives 0, so the larger is the partner. If point 1 is thrown to 2,
    // point 4 goes to 5, and point 3 has none.
    return std::max(partnerIn(index, 1, thrown), partnerIn(index, 4, thrown + 3));
}

} // namespace

AnchorPoint* getAssociatedPoint(const AnchorPoint& point)
{
    BoardItem& item = *point.associatedItem;
    const Component* component = item.asComponent();
    const int index = component ? associatedIndex(*component, point.index) : 3 - point.index;
    return index == 0 ? nullptr : &item.point(index);
}

bool isForwardEntry(const AnchorPoint& point)
{
    const Component* component = point.associatedItem->asComponent();
    // Contact current counts as positive towards point 4, whether it comes from 1 or 2.
    const bool isPulledInContact = component && component->family() == Family::Relay && point.index == 2;
    return point.index == 1 || point.index == firstPointOfSecondBranch(component) || isPulledInContact;
}

double getComponentResistanceStartingAtPoint(const AnchorPoint& point, Temperature temperature)
{
    const Component* component = point.associatedItem->asComponent();
    if (!component)
        return 0;
    if (const Half half = halfAt(point, component); half != Half::Whole)
        return half == Half::First ? component->resistance1 : component->resistance2;
    return temperature == Temperature::Cold ? component->coldResistance : component->resistance;
}

Branch branchAt(const AnchorPoint& point)
{
    BoardItem& item = *point.associatedItem;
    Component* component = item.asComponent();
    const Half half = halfAt(point, component);
    if (half == Half::Whole)
        return {item.current, item.voltageChange};
    return half == Half::First ? Branch{component->current1, component->voltageChange1}
                               : Branch{component->current2, component->voltageChange2};
}

} // namespace voltara
