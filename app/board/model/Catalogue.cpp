/*
 * Builds a table of component types at compile time and answers look-ups into it. Layouts are
 * shared constants that the rows refer to; small builders fill in what the rows of a family have
 * in common, and the remaining rows are written out in full. The table has static lifetime, so a
 * span, pointer or reference into it stays valid for the whole run, and components can refer to a
 * row instead of copying it. A type's possible states are not stored but derived from its initial
 * one.
 */
#include "app/board/model/Catalogue.h"

#include <algorithm>

namespace voltara {
namespace {

using Text = std::string_view;

// Each length gets a static array of its own, which lets a Layout hold a mere span of it.
// inLine<80> has its terminals at (0, 0) and (80, 0), with slots that face each other.
template <int length>
constexpr std::array<Terminal, 2> inLine{{{{0, 0}, slot::right}, {{length, 0}, slot::left}}};

// clang-format off
constexpr Terminal changeoverTerminals[]{{{0, 0}, slot::right}, {{80, -40}, slot::left}, {{80, 40}, slot::left}};
// Points 1 to 3 are one pole, and 4 to 6 the same shape moved by 120 in y. The order counts,
// because a point's index less one selects its terminal here.
constexpr Terminal doublePoleTerminals[]{{{0, 0}, slot::right}, {{80, -40}, slot::left}, {{80, 40}, slot::left},
                                         {{0, 120}, slot::right}, {{80, 80}, slot::left}, {{80, 160}, slot::left}};
// Three terminals lie at x = 0 and two at x = 120. Points 3 and 5 share y = 160, and the relay's
// layout names that pair as its span.
constexpr Terminal relayTerminals[]{{{0, 0}, slot::right}, {{0, 80}, slot::right}, {{0, 160}, slot::right},
                                    {{120, 40}, slot::left}, {{120, 160}, slot::left}};
// Points 2 and 3 both lie at (40, 40), one for each half of the resistor. They need different
// slots, since two points may not share one slot of a hole.
constexpr Terminal wiperTerminals[]{{{0, 0}, slot::right}, {{40, 40}, slot::up}, {{40, 40}, slot::secondWiper},
                                    {{80, 0}, slot::left}};

// In the order of rotation 0, 90, 180 and 270. It fits the batteries whose terminals are 80 apart;
// the single cell is 200 long and has its own positions.
constexpr LabelPositions blockLabels{{0, -48}, {53, -103}, {80, 48}, {28, -23}};

//                                terminals            pick-up     blast       label positions
constexpr Layout cellLayout      {inLine<200>,         {100, 0},   {25, 0},    {{{0, -48}, {112, -223}, {200, 48}, {88, -23}}}, 90};
constexpr Layout lanternLayout   {inLine<80>,          {44, 84},   {16, 36},   blockLabels};
constexpr Layout blockLayout     {inLine<80>,          {44, 84},   {22, 29},   blockLabels};
constexpr Layout carBatteryLayout{inLine<80>,          {40, 54},   {15, 42},   blockLabels};
constexpr Layout capacitorLayout {inLine<120>,         {60, 0},    {60, 0},    {{{0, -48}, {72, -143}, {120, 48}, {48, -23}}}};
constexpr Layout tubeFuseLayout  {inLine<160>,         {80, 0},    {80, 0},    {{{0, -43}, {93, -178}, {160, 43}, {67, -18}}}};
constexpr Layout carFuseLayout   {inLine<120>,         {60, 0},    {60, 0},    {{{0, -43}, {73, -138}, {120, 43}, {47, -18}}}};
constexpr Layout breakerLayout   {inLine<160>,         {80, 0},    {},         {{{60, -62}, {93, -137}, {130, 28}, {67, -36}}}};
constexpr Layout lampLayout      {inLine<80>,          {40, 0},    {40, 0},    {{{-15, -60}, {53, -146}, {95, 43}, {27, -36}}}};
constexpr Layout buzzerLayout    {inLine<120>,         {60, 0},    {60, 0},    {{{0, -79}, {72, -174}, {120, 28}, {47, -54}}}};
constexpr Layout heaterLayout    {inLine<200>,         {100, 0},   {100, 0},   {{{0, -41}, {112, -216}, {200, 41}, {87, -16}}}};
constexpr Layout motorLayout     {inLine<80>,          {40, -100}, {40, -159}, {{{-22, -50}, {52, -149}, {102, 50}, {28, -25}}}};
constexpr Layout resistorLayout  {inLine<80>,          {40, 0},    {40, 0},    {{{0, -38}, {53, -93}, {80, 38}, {27, -13}}}};
// The 0 is the default spark rotation, given only to reach the span after it. Points 1 and 4 are
// the two ends, at (0, 0) and (80, 0); the default of 1 and 2 would stop at the wiper.
constexpr Layout wiperLayout     {wiperTerminals,      {40, -60},  {},         {{{0, -38}, {53, -93}, {49, 38}, {27, -13}}}, 0, {{1, 4}}};
// The span joins points 3 and 5, at (0, 160) and (120, 160), and the blast point (60, 160) is
// halfway between them.
constexpr Layout relayLayout     {relayTerminals,      {60, 80},   {60, 160},  {{{0, -75}, {73, -170}, {120, -50}, {47, -50}}}, 0, {{3, 5}}};
// No label positions are given, so that optional stays empty, while the span keeps its default of
// points 1 and 2.
constexpr Layout switchLayout    {inLine<80>,          {40, 0}};
constexpr Layout thermalLayout   {inLine<120>,         {60, 0}};
// The empty span must be spelled out: left away, it would default to points 1 and 2, which here
// lie on a slant from (0, 0) to (80, -40).
constexpr Layout changeoverLayout{.terminals = changeoverTerminals, .pickup = {40, 0},  .span = std::nullopt};
constexpr Layout doublePoleLayout{.terminals = doublePoleTerminals, .pickup = {40, 60}, .span = std::nullopt};
constexpr Layout multimeterLayout{.terminals = inLine<160>,         .pickup = {80, 40}, .span = std::nullopt};
// clang-format on

/// Too small to show on a meter, but enough to keep a current finite.
constexpr double negligibleResistance = 0.0001;
// In ohms, and used for circuit breakers as well as fuses.
constexpr double fuseResistance = 0.01;

constexpr ComponentType battery(Text key, Text suffix, const Layout& layout, double volts, double ohms)
{
    // Compares addresses and not contents, so it holds only while callers pass the constant
    // itself. A copy of cellLayout would get the symbol for several cells.
    const Text symbol = &layout == &cellLayout ? "BatterySingleCellPopupSymbol" : "BatteryMultiCellPopupSymbol";
    return {key, suffix, Family::Battery, layout, symbol, State::Disconnected, {.resistance = ohms, .voltage = volts}};
}

// Starts Disconnected like a battery, so states() offers it Disconnected and Connected.
constexpr ComponentType capacitor(Text key, Text suffix, double farads)
{
    const Ratings ratings{.resistance = negligibleResistance, .capacitance = farads};
    return {key, suffix, Family::Capacitor, capacitorLayout, "CapacitorPopupSymbol", State::Disconnected, ratings};
}

// In the rows below, blowCurrent is one and a half times the current at maxPower: 5 W in 7.2 ohms
// is about 0.833 A, and the limit is 1.25 A.
constexpr ComponentType lamp(Text key, Text suffix, double ohms, double coldOhms, double watts, double blowCurrent)
{
    // Filled by position: the three zeros are maximumResistance, voltage and capacitance. A field
    // added to Ratings before blowCurrent would shift these values without an error.
    const Ratings ratings{ohms, coldOhms, 0, 0, 0, watts, blowCurrent};
    return {key, suffix, Family::Lamp, lampLayout, "LampPopupSymbol", State::Fixed, ratings};
}

// The limits in the rows below all come to a little over 5 W: 0.324 A in 50 ohms gives 5.25 W, and
// 0.023 A in 10000 ohms gives 5.29 W.
constexpr ComponentType resistor(Text key, Text suffix, double ohms, double blowCurrent)
{
    const Ratings ratings{.resistance = ohms, .blowCurrent = blowCurrent};
    return {key, suffix, Family::Resistor, resistorLayout, "ResistorPopupSymbol", State::Fixed, ratings};
}

// Gives only the maximum; the component works out the resistance of its two halves from the dial.
constexpr ComponentType variableResistor(Text key, Text suffix, double ohms)
{
    const Ratings ratings{.maximumResistance = ohms};
    return {key, suffix, Family::VariableResistor, wiperLayout, "VariableResistorPopupSymbol", State::Fixed, ratings};
}

// In the rows below, blowCurrent lies 5% above the value in the key: 3.15 A for 3 A, 7.875 A for
// 7.5 A.
constexpr ComponentType fuse(Text key, Text suffix, Family family, double blowCurrent)
{
    const Ratings ratings{.resistance = fuseResistance, .blowCurrent = blowCurrent};
    // Glass and ceramic fuses share the tube, 160 long; a car fuse is 120 long. This must stay a
    // reference to a static constant, because the row keeps a reference too and would outlive a
    // local copy.
    const Layout& layout = family == Family::CarFuse ? carFuseLayout : tubeFuseLayout;
    return {key, suffix, family, layout, "FusePopupSymbol", State::Fixed, ratings};
}

// Unlike a fuse it has contacts that move: it starts Closed, so it conducts, and can also be seen
// Open.
constexpr ComponentType breaker(Text key, Text suffix, double blowCurrent)
{
    const Ratings ratings{.resistance = fuseResistance, .blowCurrent = blowCurrent};
    return {key, suffix, Family::CircuitBreaker, breakerLayout, "CircuitBreakerPopupSymbol", State::Closed, ratings};
}

// clang-format off
constexpr ComponentType types[]{
    // Keys must be unique, since a search stops at the first match. They are also written into
    // circuit texts, so after a key is renamed, a text with the old one is refused as an unknown
    // type.
    battery("battery1_5V", "BATTERY_1_5V", cellLayout,       1.5, 1),
    battery("battery6V",   "BATTERY_6V",   lanternLayout,    6,   2),
    battery("battery9V",   "BATTERY_9V",   blockLayout,      9,   4),
    battery("battery12V",  "BATTERY_12V",  carBatteryLayout, 12,  0.05),

    {"pushToMakeSwitch",  "PUSH_TO_MAKE_SWITCH",  Family::PushToMakeSwitch,  switchLayout,     "PushToMakeSwitchPopupSymbol",  State::Up},
    {"pushToBreakSwitch", "PUSH_TO_BREAK_SWITCH", Family::PushToBreakSwitch, switchLayout,     "PushToBreakSwitchPopupSymbol", State::Up},
    {"SPSTSwitch",        "SPST_SWITCH",          Family::SPSTSwitch,        switchLayout,     "SPSTSwitchPopupSymbol",        State::Open},
    {"SPDTSwitch",        "SPDT_SWITCH",          Family::SPDTSwitch,        changeoverLayout, "SPDTSwitchPopupSymbol",        State::Position1},
    {"DPSTSwitch",        "DPST_SWITCH",          Family::DPSTSwitch,        changeoverLayout, "DPSTSwitchPopupSymbol",        State::Position2},
    {"DPDTSwitch",        "DPDT_SWITCH",          Family::DPDTSwitch,        doublePoleLayout, "DPDTSwitchPopupSymbol",        State::Position2},
    {"thermalSwitch",     "THERMAL_SWITCH",       Family::ThermalSwitch,     thermalLayout,    "ThermalSwitchPopupSymbol",     State::Closed},
    {"relay",             "RELAY",                Family::Relay,             relayLayout,      "RelayPopupSymbol",             State::Position1,
        {.resistance = 60, .blowCurrent = 0.1488}},

    lamp("lampClear5W",   "LAMP_CLEAR_5W",   7.2,  0.7, 5,  1.25),
    lamp("lampClear10W",  "LAMP_CLEAR_10W",  14.4, 1.4, 10, 1.25),
    lamp("lampClear20W",  "LAMP_CLEAR_20W",  7.2,  0.7, 20, 2.5),
    lamp("lampRed10W",    "LAMP_RED_10W",    14.4, 1.4, 10, 1.25),
    lamp("lampYellow10W", "LAMP_YELLOW_10W", 14.4, 1.4, 10, 1.25),
    lamp("lampBlue10W",   "LAMP_BLUE_10W",   14.4, 1.4, 10, 1.25),

    resistor("resistor10Ohm",  "RESISTOR_10_OHM",    10,    0.725),
    resistor("resistor50Ohm",  "RESISTOR_50_OHM",    50,    0.324),
    resistor("resistor100Ohm", "RESISTOR_100_OHM",   100,   0.229),
    resistor("resistor500Ohm", "RESISTOR_500_OHM",   500,   0.102),
    resistor("resistor1kOhm",  "RESISTOR_1_KILOHM",  1000,  0.072),
    resistor("resistor5kOhm",  "RESISTOR_5_KILOHM",  5000,  0.032),
    resistor("resistor10kOhm", "RESISTOR_10_KILOHM", 10000, 0.023),

    variableResistor("variableResistor10Ohm",  "VARIABLE_RESISTOR_10_OHM",    10),
    variableResistor("variableResistor25Ohm",  "VARIABLE_RESISTOR_25_OHM",    25),
    variableResistor("variableResistor50Ohm",  "VARIABLE_RESISTOR_50_OHM",    50),
    variableResistor("variableResistor100Ohm", "VARIABLE_RESISTOR_100_OHM",   100),
    variableResistor("variableResistor1kOhm",  "VARIABLE_RESISTOR_1_KILOHM",  1000),
    variableResistor("variableResistor10kOhm", "VARIABLE_RESISTOR_10_KILOHM", 10000),

    fuse("fuse0_5A", "FUSE_0_5_AMP", Family::GlassFuse,   0.525),
    fuse("fuse1A",   "FUSE_1_AMP",   Family::GlassFuse,   1.05),
    fuse("fuse1_5A", "FUSE_1_5_AMP", Family::GlassFuse,   1.575),
    fuse("fuse2A",   "FUSE_2_AMP",   Family::GlassFuse,   2.1),
    fuse("fuse3A",   "FUSE_3_AMP",   Family::CeramicFuse, 3.15),
    fuse("fuse4A",   "FUSE_4_AMP",   Family::CeramicFuse, 4.2),
    fuse("fuse5A",   "FUSE_5_AMP",   Family::CeramicFuse, 5.25),
    fuse("fuse7_5A", "FUSE_7_5_AMP", Family::CarFuse,     7.875),
    fuse("fuse10A",  "FUSE_10_AMP",  Family::CarFuse,     10.5),

    breaker("fuse0_5ACB", "CIRCUIT_BREAKER_0_5_AMP", 0.525),
    breaker("fuse1ACB",   "CIRCUIT_BREAKER_1_AMP",   1.05),
    breaker("fuse5ACB",   "CIRCUIT_BREAKER_5_AMP",   5.25),
    breaker("fuse10ACB",  "CIRCUIT_BREAKER_10_AMP",  10.5),

    capacitor("capacitor500Micro", "CAPACITOR_500_MICROFARAD", 0.0005),
    capacitor("capacitor1Milli",   "CAPACITOR_1_MILLIFARAD",   0.001),
    capacitor("capacitor5Milli",   "CAPACITOR_5_MILLIFARAD",   0.005),
    capacitor("capacitor50Milli",  "CAPACITOR_50_MILLIFARAD",  0.05),
    capacitor("capacitor100Milli", "CAPACITOR_100_MILLIFARAD", 0.1),
    capacitor("capacitor500Milli", "CAPACITOR_500_MILLIFARAD", 0.5),
    capacitor("capacitor1Farad",   "CAPACITOR_1_FARAD",        1),

    {"buzzer", "BUZZER", Family::Buzzer, buzzerLayout, "BuzzerPopupSymbol", State::Fixed,
        {.resistance = 650, .coldResistance = 750000, .blowCurrent = 0.01292}},
    {"heater", "HEATER", Family::Heater, heaterLayout, "HeaterPopupSymbol", State::Fixed,
        {.resistance = 2.88, .coldResistance = 0.5, .maxPower = 200, .blowCurrent = 12.5}},
    {"motor",  "MOTOR",  Family::Motor,  motorLayout,  "MotorPopupSymbol",  State::Fixed,
        {.resistance = 9.6, .maxPower = 15, .blowCurrent = 1.875}},

    {"multimeter", "", Family::Multimeter, multimeterLayout, "", State::Fixed, {.resistance = negligibleResistance}},
};
// clang-format on

} // namespace

std::span<const ComponentType> catalogue()
{
    return types;
}

// The initial state also decides which set of states a type has, so changing it in a row changes
// more than the start. The SPDT switch and the relay start in Position1 and have two positions;
// the DPST and DPDT switches start in Position2 and have three.
std::vector<State> ComponentType::states() const
{
    using enum State;
    switch (initialState) {
    case Disconnected:
        return {Disconnected, Connected};
    case Open:
    case Closed:
        return {Open, Closed};
    case Up:
        return {Up, Down};
    case Position1:
        return {Position1, Position2};
    case Position2:
        return {Position1, Position2, Position3};
    // Meant for Fixed, but Connected, Down and Position3 would land here too, so a type must not
    // start in one of those.
    default:
        return {Fixed};
    }
}

const ComponentType* findComponentType(std::string_view key)
{
    // The key must match exactly, including case. The search runs through the rows in order, and
    // on an array it yields a plain pointer.
    const auto* found = std::ranges::find(types, key, &ComponentType::key);
    // The end pointer refers to no row, so it is turned into null for callers to test.
    return found == std::end(types) ? nullptr : found;
}

} // namespace voltara
