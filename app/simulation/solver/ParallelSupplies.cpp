/*
 * Measures the wiring between like terminals, with all supplies taken out, and reports those
 * joined by exactly zero ohms at both ends. Pairs of batteries come first, because the pass over
 * the capacitors ignores batteries already listed. The first failure to find or simplify a circuit
 * is kept in `found_`, and from then on each comparison answers no without another walk.
 */
#include "app/simulation/solver/ParallelSupplies.h"

#include "app/simulation/solver/Reduction.h"

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

class ParallelCheck {
public:
    explicit ParallelCheck(std::span<Component* const> supplies)
        : supplies_(supplies), leftOut_(supplies.begin(), supplies.end())
    {
    }

    ParallelSupplies run()
    {
        for (auto first = supplies_.begin(); first != supplies_.end(); ++first)
            for (Component* second : std::span(first + 1, supplies_.end()))
                if ((*first)->isBattery() && second->isBattery() && areInParallel(**first, *second)) {
                    addToParallelBatteries(*first);
                    addToParallelBatteries(second);
                }
        for (Component* supply : supplies_)
            if (supply->isCapacitor() && isInParallelWithBattery(*supply))
                found_.capacitors.push_back(supply);
        return std::move(found_);
    }

private:
    bool mustBlow(const Component* battery) const { return std::ranges::count(found_.batteries, battery) != 0; }

    void addToParallelBatteries(Component* battery)
    {
        // With three batteries in parallel, each turns up in two pairs but is listed once.
        if (!mustBlow(battery))
            found_.batteries.push_back(battery);
    }

    bool isInParallelWithBattery(const Component& capacitor)
    {
        return std::ranges::any_of(supplies_, [&](const Component* other) {
            return other->isBattery() && !mustBlow(other) && areInParallel(capacitor, *other);
        });
    }

    bool areInParallel(const Component& a, const Component& b)
    {
        // Point 1 is compared with point 1 and 2 with 2, so batteries joined only crosswise do not
        // count.
        return !found_.failure && findResistanceBetweenHoles(*a.point1().hole, *b.point1().hole) == 0 &&
               findResistanceBetweenHoles(*a.point2().hole, *b.point2().hole) == 0;
    }

    /// With every supply open.
    double findResistanceBetweenHoles(const BoardHole& a, const BoardHole& b)
    {
        if (&a == &b)
            return 0;
        std::optional<Circuit> circuit = findCircuit(a, b, leftOut_);
        // An open circuit is no failure: it passes simplification, and its infinite resistance
        // tells that the holes are not joined.
        if (circuit && simplifyCircuit(*circuit))
            return circuit->totalResistance();
        found_.failure = circuit ? SolverFailure::CouldNotSimplifyCircuit : SolverFailure::CouldNotFindCircuit;
        // NaN equals nothing, so the comparison with 0 fails.
        return NAN;
    }

    std::span<Component* const> supplies_;
    LeftOut leftOut_;
    ParallelSupplies found_;
};

} // namespace

ParallelSupplies checkForPowerSuppliesInParallel(std::span<Component* const> connectedPowerSupplies)
{
    return ParallelCheck(connectedPowerSupplies).run();
}

} // namespace voltara
