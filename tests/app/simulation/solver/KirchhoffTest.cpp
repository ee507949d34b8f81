/*
 * Compares the solver with an independent nodal analysis on thousands of random boards. For each
 * seed the solver runs first, then an Expectation works out which batteries must blow, what
 * current each part carries and what the meters read. Edges point at the solver's own results, so
 * the checks read them in place. Boards that the solver refuses are counted, and few may be.
 */
#include "tests/app/simulation/solver/NodalAnalysis.h"
#include "tests/app/simulation/solver/RandomBoard.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace voltara {
namespace {

using nodal::Edge;
using nodal::Real;
using nodal::Solution;
using Parts = std::set<const Component*>;

constexpr unsigned boardCount = 10'000;

/// Well under the least that a meter shows.
bool agrees(Real found, Real expected)
{
    // Equality is tested first for the sake of an open circuit: infinity minus infinity is not a
    // number and would fail the tolerance.
    return found == expected ||
           (std::isfinite(expected) && std::abs(found - expected) < 5e-8 + 1e-7 * std::abs(expected));
}

bool isBattery(const Edge& edge)
{
    return edge.component && edge.component->isBattery();
}

bool isSupply(const Edge& edge)
{
    return edge.component && edge.component->isPowerSupply();
}

std::vector<Edge> without(std::vector<Edge> edges, const Parts& parts)
{
    std::erase_if(edges, [&](const Edge& edge) { return parts.contains(edge.component); });
    return edges;
}

/// What the solver should make of one board.
class Expectation {
public:
    explicit Expectation(Board& board) : board_(board), edges_(nodal::edgesOf(board, false))
    {
        // The order matters. Parallel supplies and shorted ideal batteries would leave the
        // equations without a solution, so they go before solutionsOf runs. The second search
        // needs its result, as a blocking buzzer changes the load on a battery.
        setAsideParallelSupplies();
        std::vector<Edge> edges = without(edges_, setAside_);
        // With an infinite limit a battery counts just when load and internal resistance are both
        // zero.
        findOverloads(edges, INFINITY);
        solutions_ = nodal::solutionsOf(edges);
        edges = solutions_.at(0).edges;
        findOverloads(edges, 1200 + 5e-9L);
    }

    const Parts& batteriesToBlow() const { return batteriesToBlow_; }
    bool isOverloaded() const { return isOverloaded_; }

    void checkCurrents() const
    {
        // Indexed by hole number, which starts at 1, hence the extra element. By Kirchhoff's
        // current law the sum at each hole must be 0.
        std::array<Real, holeCount + 1> balance{};
        for (const Edge& edge : edges_) {
            balance[edge.from] += *edge.current;
            balance[edge.to] -= *edge.current;
            if (isOverloaded_ || setAside_.contains(edge.component))
                EXPECT_EQ(*edge.current, 0);
            else if (edge.resistance > 0) // The currents in the others follow from the balance.
                checkCurrent(edge);
        }
        EXPECT_THAT(balance, testing::Each(testing::Truly([](Real sum) { return agrees(sum, 0); })));
    }

    void checkReading(const Multimeter& meter, const MeterReading& reading) const
    {
        // The reading has to repeat the solved current exactly, so no tolerance is needed.
        if (meter.setting() == MeterSetting::Ammeter) {
            const bool isInCircuit = meter.point1().onBoard && meter.point2().onBoard;
            EXPECT_EQ(reading.value, isInCircuit ? meter.current : 0);
            return;
        }
        const bool isOhmmeter = meter.setting() == MeterSetting::Ohmmeter;
        if (isOhmmeter) {
            EXPECT_PRED2(agrees, reading.value, ohmsAcross(meter));
        }
        // Where buzzers allow more than one solution, the solver may settle on any of them.
        EXPECT_TRUE(std::ranges::any_of(solutions_, [&](const Solution& solution) {
            const Real volts = voltsAcross(meter, solution);
            // Below 1e-11 V the fuse must hold and from about 5e-8 V it must blow. In between
            // either answer passes, so 1 nV may do both but 1 µV has to blow it.
            if (isOhmmeter)
                return std::abs(volts) < 1e-11 ? !reading.fuseShouldBlow : reading.fuseShouldBlow || agrees(volts, 0);
            return agrees(reading.value, volts) && !reading.fuseShouldBlow;
        })) << reading.value;
    }

private:
    void setAsideParallelSupplies()
    {
        // Joins the holes that are connected by no resistance at all, supplies left out, so that
        // two parts count as parallel even when wires lie between them.
        nodal::Potentials bare;
        for (const Edge& edge : edges_)
            if (edge.resistance == 0 && !isSupply(edge))
                bare.join(edge.from, edge.to);
        // Polarity has to match. Batteries connected the other way round are left to
        // findOverloads.
        const auto liesAcrossBattery = [&](const Edge& supply) {
            return std::ranges::any_of(edges_, [&](const Edge& other) {
                return isBattery(other) && &other != &supply && !batteriesToBlow_.contains(other.component) &&
                       bare.areJoined(supply.from, other.from) && bare.areJoined(supply.to, other.to);
            });
        };
        for (const Edge& edge : edges_)
            if (isBattery(edge) && liesAcrossBattery(edge))
                setAside_.insert(edge.component);
        // In the first pass this set is still empty, so two parallel batteries find each other and
        // both blow. Filling it changes the second pass: a capacitor is set aside across a battery
        // that survives, but not across those that blow.
        batteriesToBlow_ = setAside_;
        for (const Edge& edge : edges_)
            if (isSupply(edge) && liesAcrossBattery(edge))
                setAside_.insert(edge.component);
    }

    /// Takes their voltage away, so that the rest can still be solved.
    void findOverloads(std::vector<Edge>& edges, Real limit)
    {
        for (Edge& edge : edges) {
            if (!isBattery(edge))
                continue;
            // The load is what the battery sees with itself removed and the other voltages at
            // zero, so each one is judged by the current it would drive alone.
            const Real load = nodal::resistanceBetween(without(edges, {edge.component}), edge.from, edge.to);
            if (edge.emf / (load + edge.resistance) >= limit) {
                batteriesToBlow_.insert(edge.component);
                isOverloaded_ = true;
                edge.emf = 0;
            }
        }
    }

    void checkCurrent(const Edge& edge) const
    {
        // An edge falls by its emf plus current times resistance. A 6 V battery with 2 Ω that
        // holds 5 V across its ends gives -1 V, thus -0.5 A: the current runs through it from `to`
        // to `from`.
        Real drop = solutions_.front().potentials.between(edge.from, edge.to) - edge.emf;
        // A blocking buzzer is still among these edges, and its negative drop stands for no
        // current.
        if (edge.component->family() == Family::Buzzer)
            drop = std::max<Real>(drop, 0);
        EXPECT_PRED2(agrees, *edge.current, drop / edge.resistance) << edge.component->type().key;
        EXPECT_PRED2(agrees, *edge.voltageChange, isSupply(edge) ? 0 : drop) << edge.component->type().key;
    }

    static Real voltsAcross(const Multimeter& meter, const Solution& solution)
    {
        const int red = meter.point1().hole->number;
        const int black = meter.point2().hole->number;
        const bool isJoined =
            meter.point1().onBoard && meter.point2().onBoard && solution.potentials.areJoined(red, black);
        return isJoined ? solution.potentials.between(red, black) : 0;
    }

    Real ohmsAcross(const Multimeter& meter) const
    {
        if (!meter.point1().onBoard || !meter.point2().onBoard)
            return INFINITY;
        const int red = meter.point1().hole->number;
        const int black = meter.point2().hole->number;
        std::vector<Edge> edges = without(nodal::edgesOf(board_, true), setAside_);
        // The meter acts as 1 V behind 1 Ω, which decides the buzzers that conduct from red to
        // black. It is taken out again before the resistance is measured.
        edges.push_back({.component = &meter, .from = red, .to = black, .resistance = 1, .emf = 1});
        Real ohms = 0;
        for (const Solution& solution : nodal::solutionsOf(edges))
            ohms = std::max(ohms, nodal::resistanceBetween(without(solution.edges, {&meter}), red, black));
        return ohms;
    }

    Board& board_;
    std::vector<Edge> edges_;
    Parts setAside_;
    Parts batteriesToBlow_;
    bool isOverloaded_ = false;
    std::vector<Solution> solutions_;
};

/// However long the frames are, it comes to rest where nothing flows any more, unless something blows first.
void checkCapacitorSettles(Bench& bench, Component& capacitor)
{
    for (int frame = 0; frame < 12; ++frame) {
        const SolveResult result = bench.solver.solve();
        const CapacitorUpdate update = bench.solver.updateCapacitor(capacitor, 1e12);
        // A blown part or a refusal ends the check without an error.
        if (result.failure || !result.batteriesToBlow.empty() || update == CapacitorUpdate::MustBlow)
            return;
        if (update == CapacitorUpdate::AtRest) {
            EXPECT_PRED2(agrees, capacitor.current, 0);
            return;
        }
    }
    ADD_FAILURE() << "the capacitor never comes to rest";
}

/// False if the solver refuses the board.
bool checkBoard(Bench& bench)
{
    const SolveResult result = bench.solver.solve();
    if (result.failure)
        return false;
    const Expectation expected(bench.board);
    EXPECT_THAT(result.batteriesToBlow, testing::UnorderedElementsAreArray(expected.batteriesToBlow()));
    expected.checkCurrents();
    if (expected.isOverloaded())
        return true;
    for (const auto& meter : bench.board.multimeters()) {
        const MeterReading reading = bench.solver.read(*meter);
        if (reading.failure)
            return false;
        expected.checkReading(*meter, reading);
    }
    // Comes last, because settling solves again and changes the charge, and with it the results
    // compared above.
    for (Component* supply : bench.solver.connectedPowerSupplies())
        if (supply->isCapacitor())
            checkCapacitorSettles(bench, *supply);
    return true;
}

TEST(Kirchhoff, RandomBoardsAreRightOrRefused)
{
    unsigned refused = 0;
    for (unsigned seed = 1; seed <= boardCount; ++seed) {
        Bench bench;
        buildRandomBoard(bench, seed);
        refused += !checkBoard(bench);
        // Stops at the first bad board, whose seed is enough to build it again.
        ASSERT_FALSE(HasFailure()) << "seed " << seed;
    }
    // That is fewer than 200 of the 10,000 boards.
    EXPECT_LT(refused, boardCount / 50);
}

} // namespace
} // namespace voltara
