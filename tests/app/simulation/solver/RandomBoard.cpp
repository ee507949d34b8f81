/*
 * Builds a random circuit from a seed. A shuffled grid of neighbouring holes is drawn first, then
 * the sides that still have room get batteries, perhaps a capacitor, and wires or other parts, and
 * the meters come last. Holes beyond the grid are numbered by one shared counter, so the grid must
 * exist before any part and the parts before any meter. Adding, dropping or reordering a draw
 * changes the board that a seed gives.
 */
#include "tests/app/simulation/solver/RandomBoard.h"

#include <algorithm>
#include <random>

namespace voltara {
namespace {

class RandomBoard {
public:
    RandomBoard(Bench& bench, unsigned seed) : bench_(bench), random_(seed) {}

    void build()
    {
        bench_.board.setBatteryType(chance(50) ? BatteryType::Ideal : BatteryType::Normal);
        const std::vector<std::pair<int, int>> sides = shuffledLattice();
        const int batteries = 1 + below(maximumBatteries);
        const int wirePercent = 10 + below(35);
        // Sides without room at both ends are not counted, so they use up no battery. With 2
        // batteries, counted sides 1 and 2 get them, side 3 has a 40% chance of a capacitor, and
        // whatever is left becomes a wire, a load or stays empty.
        for (int index = 0; const auto& [from, to] : sides) {
            if (!bench_.hasRoomIn(from) || !bench_.hasRoomIn(to))
                continue;
            if (++index <= batteries)
                addPart(Family::Battery, from, to);
            else if (index == batteries + 1 && chance(40))
                addPart(Family::Capacitor, from, to);
            else if (chance(wirePercent))
                bench_.wire(from, to);
            else if (chance(85))
                addPart(anyLoad(), from, to);
        }
        for (int meters = below(maximumMultimeters + 1); meters > 0; --meters)
            addMeter();
    }

private:
    // The limit must not be 0. The standard fixes the numbers of this engine, so a plain remainder
    // gives the same result with any library.
    int below(std::size_t limit) { return int(random_() % limit); }
    bool chance(int percent) { return below(100) < percent; }

    Family anyLoad()
    {
        constexpr int first = int(Family::PushToMakeSwitch);
        constexpr std::array common{Family::Resistor, Family::Resistor, Family::Lamp, Family::Buzzer};
        // Relies on the order of the enum: every family from PushToMakeSwitch to the one before
        // Multimeter can come up, and addPart needs a catalogue entry for it.
        return chance(40) ? common[below(common.size())] : Family(first + below(int(Family::Multimeter) - first));
    }

    std::vector<std::pair<int, int>> shuffledLattice()
    {
        const int columns = 2 + below(3);
        corners_ = lastHole_ = columns * (2 + below(2));
        std::vector<std::pair<int, int>> sides;
        for (int corner = 1; corner <= corners_; ++corner) {
            // With 3 columns and 2 rows, corner 1 gets sides to 2 and 4 but corner 3 only to 6,
            // which makes seven sides in all.
            if (corner % columns != 0)
                sides.emplace_back(corner, corner + 1);
            if (corner + columns <= corners_)
                sides.emplace_back(corner, corner + columns);
        }
        for (auto& side : sides) {
            if (chance(50))
                std::swap(side.first, side.second);
            std::swap(side, sides[below(sides.size())]);
        }
        return sides;
    }

    /// A new hole, wired to a corner if that has room.
    int leadTo(int corner)
    {
        ++lastHole_;
        if (bench_.hasRoomIn(corner))
            chance(50) ? bench_.wire(corner, lastHole_) : bench_.wire(lastHole_, corner);
        return lastHole_;
    }

    int spareTerminal() { return chance(50) ? leadTo(1 + below(corners_)) : ++lastHole_; }

    void addPart(Family family, int from, int to)
    {
        std::vector<const ComponentType*> types;
        for (const ComponentType& type : catalogue())
            if (type.family == family)
                types.push_back(&type);
        const ComponentType& type = *types[below(types.size())];

        // A 0 marks a terminal that has no hole yet, while the span counts terminals from 1.
        std::vector<int> holes(type.layout.terminals.size());
        const auto [first, second] = type.layout.span.value_or(std::array{1, 2});
        holes[first - 1] = holes.size() == 2 && chance(50) ? from : leadTo(from);
        holes[second - 1] = leadTo(to);
        if (family == Family::VariableResistor)
            holes[1] = holes[2] = spareTerminal();
        for (int& hole : holes)
            hole = hole != 0 ? hole : spareTerminal();
        operate(bench_.add(type.key, holes));
    }

    void operate(Component& part)
    {
        constexpr std::array positions{State::Position1, State::Position2, State::Position3};
        const bool hasCentre = part.family() == Family::DPSTSwitch || part.family() == Family::DPDTSwitch;
        if (part.isPowerSupply())
            part.setState(chance(92) ? State::Connected : State::Disconnected);
        else if (part.isPushButton())
            part.setState(chance(50) ? State::Up : State::Down);
        else if (part.state() == State::Open || part.state() == State::Closed)
            part.setState(chance(70) ? State::Closed : State::Open);
        else if (part.state() != State::Fixed)
            part.setState(positions[below(hasCentre ? 3 : 2)]);

        if (part.isCapacitor() && chance(70))
            setCharge(part, below(1400) / 100.0 - 2);
        // Draws up to 500 all clamp to 0, so the dial often rests exactly on its end stop.
        if (part.isVariableResistor())
            part.setDialAngle(std::clamp(below(3700) / 10.0 - 50, 0.0, Component::fullDialAngle));
        if (part.ratings().blowCurrent > 0 && chance(4))
            part.hasBlown = part.openCircuit = true;
    }

    void addMeter()
    {
        const auto setting = MeterSetting(below(3));
        // Drawn in its own statement because the order in which arguments are evaluated is
        // unspecified, and a seed must keep its probes.
        const int red = 1 + below(lastHole_);
        Multimeter& meter = bench_.meter(setting, red, 1 + below(lastHole_));
        if (chance(4))
            removePointFromHoleBranch(meter.point(1 + below(2)));
    }

    Bench& bench_;
    std::mt19937 random_;
    int corners_ = 0;
    int lastHole_ = 0;
};

} // namespace

void buildRandomBoard(Bench& bench, unsigned seed)
{
    RandomBoard(bench, seed).build();
}

} // namespace voltara
