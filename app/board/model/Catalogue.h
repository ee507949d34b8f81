#pragma once

#include "app/board/model/BoardHole.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace voltara {

/// Types of one family behave alike, and differ only in their values.
enum class Family {
    Battery,
    Capacitor,
    PushToMakeSwitch,
    PushToBreakSwitch,
    SPSTSwitch,
    SPDTSwitch,
    DPSTSwitch,
    DPDTSwitch,
    ThermalSwitch,
    Relay,
    Lamp,
    Resistor,
    VariableResistor,
    GlassFuse,
    CeramicFuse,
    CarFuse,
    CircuitBreaker,
    Buzzer,
    Heater,
    Motor,
    Multimeter,
};

/// Where a component's contacts stand. `Fixed` is for those that have none that move.
enum class State { Fixed, Disconnected, Connected, Open, Closed, Up, Down, Position1, Position2, Position3 };

/// A terminal at rotation 0.
struct Terminal {
    Vec2 offset;
    int defaultBranchIndex;
};

/// The top left of a schematic label, in the component's own coordinates, by the label's own turn.
struct LabelPositions {
    Vec2 rotation0, rotation90, rotation180, rotation270;
};

/// The geometry of a type at rotation 0, from its first terminal.
struct Layout {
    std::span<const Terminal> terminals;
    Vec2 pickup;  ///< Where the mouse holds a new one.
    Vec2 blast{}; ///< Where its spark or explosion is shown.
    std::optional<LabelPositions> labelPositions{};
    double sparkRotation = 0;
    /// The two terminals between which no foreign point may lie.
    std::optional<std::array<int, 2>> span = std::array{1, 2};
};

/// In ohms, volts, farads, watts and amperes; 0 where a type has no such value.
struct Ratings {
    double resistance = 0;                  ///< Working; for a battery, the real one's; for a relay, its coil's.
    std::optional<double> coldResistance{}; ///< What an ohmmeter finds, where that differs.
    double maximumResistance = 0;
    double voltage = 0;
    double capacitance = 0;
    double maxPower = 0;
    double blowCurrent = 0;
};

/// One row of the catalogue.
struct ComponentType {
    std::string_view key;        ///< Its name in documents, and the id of its tile.
    std::string_view textSuffix; ///< Ends the IDs of its info text and its schematic label.
    Family family;
    const Layout& layout;
    std::string_view popupSymbol;
    State initialState = State::Fixed;
    Ratings ratings{};

    std::string_view pictureName() const { return family == Family::VariableResistor ? "variableResistor" : key; }
    /// Every state that a component of the type can be seen in.
    std::vector<State> states() const;
};

std::span<const ComponentType> catalogue();
/// Null for an unknown key.
const ComponentType* findComponentType(std::string_view key);

} // namespace voltara
