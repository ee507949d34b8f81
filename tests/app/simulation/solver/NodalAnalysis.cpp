/*
 * Turns a board into edges and solves them for the potential of every hole, by Kirchhoff's current
 * law. Holes without resistance between them merge into one unknown, one group of each island
 * serves as ground, and elimination gives the rest. Resistances come from the same solver with a
 * test source added. Buzzers are handled by trying each combination of conducting and blocking
 * ones.
 */
#include "tests/app/simulation/solver/NodalAnalysis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace voltara::nodal {
namespace {

using Matrix = std::vector<std::vector<Real>>;

void addEdges(std::vector<Edge>& edges, const Component& part, bool cold)
{
    // The last two parameters are references because their addresses are kept in the edge. They
    // must be fields of the part, never temporaries.
    const auto add = [&](int a, int b, double ohms, const double& current, const double& drop) {
        if (part.point(a).onBoard && part.point(b).onBoard)
            edges.push_back({&part, part.point(a).hole->number, part.point(b).hole->number, ohms,
                             cold ? 0 : part.voltage, &current, &drop});
    };
    const int thrown = part.state() == State::Position1 ? 2 : 3;
    // The contact is added before the openCircuit test, so for a relay that flag takes away just
    // the coil.
    if (part.family() == Family::Relay)
        add(part.state() == State::Position1 ? 1 : 2, 4, 0, part.current1, part.voltageChange1);
    if (part.openCircuit)
        return;
    switch (part.family()) {
    case Family::Relay:
        return add(3, 5, 60, part.current2, part.voltageChange2);
    case Family::VariableResistor:
        add(1, 2, part.resistance1, part.current1, part.voltageChange1);
        return add(3, 4, part.resistance2, part.current2, part.voltageChange2);
    case Family::DPDTSwitch:
        add(1, thrown, 0, part.current1, part.voltageChange1);
        // The second pole repeats the first three points further on: 1 to 2 goes with 4 to 5, and
        // 1 to 3 with 4 to 6.
        return add(4, thrown + 3, 0, part.current2, part.voltageChange2);
    case Family::SPDTSwitch:
    case Family::DPSTSwitch:
        return add(1, thrown, 0, part.current, part.voltageChange);
    default:
        return add(1, 2, cold ? part.coldResistance : part.resistance, part.current, part.voltageChange);
    }
}

/// Each row ends with a column for ground and its right-hand side, and is left with its unknown there. A row's
/// conductances add up to 0, which gives the pivot without subtracting an ammeter's from a buzzer's.
void eliminate(Matrix& rows)
{
    for (std::size_t pivot = 0; pivot < rows.size(); ++pivot) {
        // The pivot's own entry is never read. It is the negated sum of the entries to its right,
        // which all have one sign, so nothing cancels between very large and very small
        // conductances.
        const Real scale = -std::accumulate(rows[pivot].begin() + pivot + 1, rows[pivot].end() - 1, Real(0));
        for (Real& value : rows[pivot])
            value /= scale;
        for (std::vector<Real>& row : rows)
            if (const Real factor = row[pivot]; factor != 0 && &row != &rows[pivot])
                for (std::size_t column = pivot + 1; column < row.size(); ++column)
                    row[column] -= factor * rows[pivot][column];
    }
}

bool isBuzzer(const Edge& edge)
{
    return edge.component && edge.component->family() == Family::Buzzer;
}

} // namespace

std::vector<Edge> edgesOf(const Board& board, bool cold)
{
    std::vector<Edge> edges;
    for (const auto& wire : board.wires())
        edges.push_back({nullptr, wire->point1().hole->number, wire->point2().hole->number, 0, 0, &wire->current,
                         &wire->voltageChange});
    for (const auto& part : board.components())
        addEdges(edges, *part, cold);
    for (const auto& meter : board.multimeters())
        addEdges(edges, *meter, cold);
    return edges;
}

Potentials::Potentials()
{
    std::iota(parents_.begin(), parents_.end(), 0);
}

bool Potentials::join(int from, int to, Real volts)
{
    // The offset belongs to the whole group of `from`, so it is corrected for where both holes
    // already stand in their groups. For holes that are joined, it is 0 just if the new voltage
    // agrees.
    const Real missing = volts - between(from, to);
    if (areJoined(from, to))
        return missing == 0;
    const int group = groupOf(from);
    offsets_[group] = missing;
    parents_[group] = groupOf(to);
    return true;
}

std::optional<Potentials> potentialsOf(const std::vector<Edge>& edges)
{
    Potentials rigid; // What has no resistance between it is one unknown.
    for (const Edge& edge : edges)
        if (edge.resistance == 0 && !rigid.join(edge.from, edge.to, edge.emf))
            return std::nullopt;

    // Starting from a copy makes each island's root a root in rigid too, which the comparison of
    // groups below relies on. Just the grouping counts here, not the voltages.
    Potentials islands = rigid; // One group of each island is its ground; the others are the unknowns.
    for (const Edge& edge : edges)
        islands.join(edge.from, edge.to);
    std::map<int, std::size_t> unknowns;
    for (const Edge& edge : edges)
        for (const int group : {rigid.groupOf(edge.from), rigid.groupOf(edge.to)})
            if (group != islands.groupOf(group))
                unknowns.emplace(group, unknowns.size());

    // Take 9 V from hole 1 to 2, then 10 Ω from 1 to 3 and from 3 to 2. Holes 1 and 2 are one
    // unknown and hole 3 is ground. The row becomes 0, -0.2, -0.9, the scale is 0.2, and hole 2
    // ends at -4.5 V, hole 1 at 4.5 V.
    Matrix rows(unknowns.size(), std::vector<Real>(unknowns.size() + 2));
    const auto addCurrentLeaving = [&](int hole, int other, Real resistance, Real emf) {
        const auto own = unknowns.find(rigid.groupOf(hole));
        // Ground needs no equation. Ends in one rigid group are skipped as well, which also keeps
        // zero resistances out of the divisions.
        if (own == unknowns.end() || rigid.areJoined(hole, other))
            return;
        std::vector<Real>& row = rows[own->second];
        const auto far = unknowns.find(rigid.groupOf(other));
        row[far == unknowns.end() ? unknowns.size() : far->second] -= 1 / resistance;
        row.back() += (emf - rigid.between(hole, other)) / resistance;
    };
    for (const Edge& edge : edges) {
        addCurrentLeaving(edge.from, edge.to, edge.resistance, edge.emf);
        addCurrentLeaving(edge.to, edge.from, edge.resistance, -edge.emf);
    }
    eliminate(rows);
    for (const auto& [group, row] : unknowns)
        rigid.join(group, islands.groupOf(group), rows[row].back());
    return rigid;
}

Real resistanceBetween(std::vector<Edge> edges, int a, int b)
{
    // Without voltages no two batteries can contradict each other, so potentialsOf below is sure
    // to return a result.
    for (Edge& edge : edges)
        edge.emf = 0;
    Potentials islands;
    for (const Edge& edge : edges)
        islands.join(edge.from, edge.to);
    if (!islands.areJoined(a, b))
        return INFINITY;
    edges.push_back({.from = a, .to = b, .resistance = 1, .emf = 1});
    const Real volts = potentialsOf(edges)->between(a, b);
    // Behind 1 Ω, 1 V leaves R / (1 + R) across the resistance. For 4 Ω that is 0.8 V, and 0.8 /
    // 0.2 gives 4 again. An open path would divide by zero, hence the earlier return.
    return volts / (1 - volts);
}

std::vector<Solution> solutionsOf(const std::vector<Edge>& edges)
{
    std::vector<Solution> solutions;
    for (int choice = 0; choice < 1 << std::ranges::count_if(edges, isBuzzer); ++choice) {
        std::vector<Edge> conducting, blocking;
        // The bit advances for buzzers alone, so bit n belongs to the nth buzzer, counted from 0.
        // Of three buzzers, choice 5 blocks the first and the last.
        for (int bit = 0; const Edge& edge : edges)
            (isBuzzer(edge) && (choice >> bit++ & 1) ? blocking : conducting).push_back(edge);
        const std::optional<Potentials> found = potentialsOf(conducting);
        // A buzzer with no voltage across it passes this test and can pass mayBlock too, so both
        // choices may be kept.
        const auto mayConduct = [&](const Edge& e) { return !isBuzzer(e) || found->between(e.from, e.to) > -1e-9; };
        const auto mayBlock = [&](const Edge& e) {
            return found->areJoined(e.from, e.to) && found->between(e.from, e.to) < 1e-9;
        };
        // `found` has to be tested first, as both lambdas dereference it.
        if (found && std::ranges::all_of(conducting, mayConduct) && std::ranges::all_of(blocking, mayBlock))
            solutions.push_back({conducting, *found});
    }
    return solutions;
}

} // namespace voltara::nodal
