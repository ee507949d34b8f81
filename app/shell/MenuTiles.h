/*
 * Holds the tables from which the main menu is built, fixed at compile time. A face describes one
 * tile, and the other types add what the menu needs to place it or act on it: a value, a row or a
 * list of tiles. The menu walks the tables from first to last, so their order is the order in
 * which tiles are added. Component tables reach the menu through subMenus, which refers to them
 * and so has to follow them.
 */
#pragma once

#include "app/board/Workspace.h"

#include <span>

/// What every tile of the main menu is called and what it shows.
namespace voltara::MenuTiles {

// Consists of pointers to string literals, which last as long as the program, so faces can be
// copied freely.
struct Face {
    const char* id;         ///< For a component, its type's key.
    const char* textSuffix; ///< Ends the ID of its label.
    const char* icon;
};

// Ties a tile to the value that its click hands to the application: the tile of Tool::Eraser calls
// selectTool with Tool::Eraser.
template <class Value>
struct Choice {
    Value value;
    Face face;
};

struct ComponentTile {
    // Within a table, rows must start at 1 and rise by no more than one at a time, because the
    // menu adds at most one row per tile. A step from 1 to 3 would open just a second row.
    std::size_t row; ///< From 1.
    Face face;
};

// Describes one submenu of the components menu: its parent tile, which has a label and an icon but
// no action, and the tiles inside.
struct SubMenu {
    const char* textSuffix;
    const char* icon;
    // Refers to a table without owning it, so the table must have static lifetime, as those below
    // do.
    std::span<const ComponentTile> tiles;
};

// clang-format off
constexpr Face fileMenu      {"",                       "FILE",       "FileIcon"};
constexpr Face componentsMenu{"",                       "COMPONENTS", "ComponentsIcon"};
// Shares its icon with the Move tool, and shows it until showTool puts another in its place.
constexpr Face toolMenu      {"toolMenuParentTile",     "TOOL",       "MoveIcon"};
constexpr Face undoRedoMenu  {"undoRedoMenuParentTile", "UNDO_REDO",  "UndoRedoIcon"};
constexpr Face operate       {"editRunToggleTile",      "OPERATE",    "OperateIcon"};
// The second look of the tile that operate describes, hence the same ID. The menu takes just the
// label and the icon from here.
constexpr Face construct     {"editRunToggleTile",      "CONSTRUCT",  "ConstructIcon"};
constexpr Face viewMenu      {"viewMenuParentTile",     "VIEW",       "ViewIcon"};
constexpr Face optionsMenu   {"optionsMenuParentTile",  "OPTIONS",    "OptionsIcon"};

// These faces stand alone instead of in a table, because each is paired by hand with its own
// member of MenuActions.
constexpr Face newFile   {"newFile",    "NEW",      "FileNewIcon"};
constexpr Face openFile  {"openFile",   "OPEN",     "FileOpenIcon"};
constexpr Face saveFile  {"saveFile",   "SAVE",     "FileSaveIcon"};
constexpr Face saveFileAs{"saveFileAs", "SAVE_AS",  "FileSaveAsIcon"};
constexpr Face undo      {"undoTool",   "UNDO",     "UndoIcon"};
constexpr Face redo      {"redoTool",   "REDO",     "RedoIcon"};
constexpr Face manual    {"manual",     "MANUAL",   "ManualIcon"};
constexpr Face settings  {"settings",   "SETTINGS", "SettingsIcon"};
constexpr Face about     {"about",      "ABOUT",    "AboutTileIcon"};

// One tool goes by different words here: Tool::Line has the ID wireTool and the label suffix
// CONNECT. A new tool needs an entry, or showTool cannot find its icon.
constexpr Choice<Tool> tools[]{
    {Tool::Move,   {"moveTool",   "MOVE",    "MoveIcon"}},
    {Tool::Line,   {"wireTool",   "CONNECT", "ConnectIcon"}},
    {Tool::Eraser, {"eraserTool", "REMOVE",  "RemoveIcon"}},
};
// A view added here gets its radio tile without further work, but showView would back it with
// green unless it is taught otherwise.
constexpr Choice<View> views[]{
    {View::Component, {"componentView", "COMPONENT", "ComponentViewIcon"}},
    {View::Schematic, {"schematicView", "SCHEMATIC", "SchematicViewIcon"}},
};
// The menu starts with None, the last entry, because the first selection goes by value and not by
// position.
constexpr Choice<FlowDisplay> flowDisplays[]{
    {FlowDisplay::Electron,     {"electronFlow",     "ELECTRON_FLOW",     "ElectronFlowIcon"}},
    {FlowDisplay::Conventional, {"conventionalFlow", "CONVENTIONAL_FLOW", "ConventionalFlowIcon"}},
    {FlowDisplay::None,         {"noFlow",           "NO_FLOW",           "NoFlowIcon"}},
};

// In this and the following component tables the ID is looked up in the catalogue while the menu
// is being built, so a new tile needs a component type with that key.
constexpr ComponentTile batteries[]{
    {1, {"battery1_5V", "1_5V", "Battery1_5VIcon"}},
    {1, {"battery6V",   "6V",   "Battery6VIcon"}},
    {2, {"battery9V",   "9V",   "Battery9VIcon"}},
    {2, {"battery12V",  "12V",  "Battery12VIcon"}},
};
// Keys and labels describe the switches in different terms, SPSTSwitch being labelled
// ON_OFF_SWITCH, so look entries up in the catalogue by key and not by label.
constexpr ComponentTile switches[]{
    {1, {"pushToMakeSwitch",  "PUSH_TO_MAKE_SWITCH",        "PushToMakeSwitchIcon"}},
    {1, {"pushToBreakSwitch", "PUSH_TO_BREAK_SWITCH",       "PushToBreakSwitchIcon"}},
    {1, {"SPSTSwitch",        "ON_OFF_SWITCH",              "SPSTSwitchIcon"}},
    {1, {"SPDTSwitch",        "TWO_POSITION_SINGLE_POLE",   "SPDTSwitchIcon"}},
    {2, {"DPSTSwitch",        "THREE_POSITION_SINGLE_POLE", "DPSTSwitchIcon"}},
    {2, {"DPDTSwitch",        "THREE_POSITION_DOUBLE_POLE", "DPDTSwitchIcon"}},
    {2, {"thermalSwitch",     "THERMAL_SWITCH",             "ThermalSwitchIcon"}},
    {2, {"relay",             "RELAY",                      "RelayIcon"}},
};
// Four lamps share the label LAMP_12V_10W. The icon tells them apart on screen, and the key does
// so in the catalogue.
constexpr ComponentTile lamps[]{
    {1, {"lampClear5W",   "LAMP_6V_5W",   "LampClearIcon"}},
    {1, {"lampClear10W",  "LAMP_12V_10W", "LampClearIcon"}},
    {1, {"lampClear20W",  "LAMP_12V_20W", "LampClearIcon"}},
    {2, {"lampRed10W",    "LAMP_12V_10W", "LampRedIcon"}},
    {2, {"lampYellow10W", "LAMP_12V_10W", "LampYellowIcon"}},
    {2, {"lampBlue10W",   "LAMP_12V_10W", "LampBlueIcon"}},
};
// Values rise from 10 ohms to 10 kilohms, and the second row begins at 1 kilohm.
constexpr ComponentTile resistors[]{
    {1, {"resistor10Ohm",  "RESISTOR_10_OHM",    "Resistor10OhmIcon"}},
    {1, {"resistor50Ohm",  "RESISTOR_50_OHM",    "Resistor50OhmIcon"}},
    {1, {"resistor100Ohm", "RESISTOR_100_OHM",   "Resistor100OhmIcon"}},
    {1, {"resistor500Ohm", "RESISTOR_500_OHM",   "Resistor500OhmIcon"}},
    {2, {"resistor1kOhm",  "RESISTOR_1_KILOHM",  "Resistor1kOhmIcon"}},
    {2, {"resistor5kOhm",  "RESISTOR_5_KILOHM",  "Resistor5kOhmIcon"}},
    {2, {"resistor10kOhm", "RESISTOR_10_KILOHM", "Resistor10kOhmIcon"}},
};
// The six tiles share one icon, so the label is what distinguishes them for the user.
constexpr ComponentTile variableResistors[]{
    {1, {"variableResistor10Ohm",  "VARIABLE_RESISTOR_10_OHM",    "VariableResistorIcon"}},
    {1, {"variableResistor25Ohm",  "VARIABLE_RESISTOR_25_OHM",    "VariableResistorIcon"}},
    {1, {"variableResistor50Ohm",  "VARIABLE_RESISTOR_50_OHM",    "VariableResistorIcon"}},
    {2, {"variableResistor100Ohm", "VARIABLE_RESISTOR_100_OHM",   "VariableResistorIcon"}},
    {2, {"variableResistor1kOhm",  "VARIABLE_RESISTOR_1_KILOHM",  "VariableResistorIcon"}},
    {2, {"variableResistor10kOhm", "VARIABLE_RESISTOR_10_KILOHM", "VariableResistorIcon"}},
};
// The first three rows hold 4, 3 and 2 fuses by rising current. The fourth holds the circuit
// breakers, whose keys also begin with fuse but end in CB.
constexpr ComponentTile fuses[]{
    {1, {"fuse0_5A",   "FUSES_0_5A",           "Fuse0_5AIcon"}},
    {1, {"fuse1A",     "FUSES_1A",             "Fuse1AIcon"}},
    {1, {"fuse1_5A",   "FUSES_1_5A",           "Fuse1_5AIcon"}},
    {1, {"fuse2A",     "FUSES_2A",             "Fuse2AIcon"}},
    {2, {"fuse3A",     "FUSES_3A",             "Fuse3AIcon"}},
    {2, {"fuse4A",     "FUSES_4A",             "Fuse4AIcon"}},
    {2, {"fuse5A",     "FUSES_5A",             "Fuse5AIcon"}},
    {3, {"fuse7_5A",   "FUSES_7_5A",           "Fuse7_5AIcon"}},
    {3, {"fuse10A",    "FUSES_10A",            "Fuse10AIcon"}},
    {4, {"fuse0_5ACB", "CIRCUIT_BREAKER_0_5A", "Fuse0_5ACBIcon"}},
    {4, {"fuse1ACB",   "CIRCUIT_BREAKER_1A",   "Fuse1ACBIcon"}},
    {4, {"fuse5ACB",   "CIRCUIT_BREAKER_5A",   "Fuse5ACBIcon"}},
    {4, {"fuse10ACB",  "CIRCUIT_BREAKER_10A",  "Fuse10ACBIcon"}},
};
// Values rise from 500 microfarads to 1 farad, which has the third row to itself.
constexpr ComponentTile capacitors[]{
    {1, {"capacitor500Micro", "CAPACITOR_500_MICRO", "Capacitor500MicroIcon"}},
    {1, {"capacitor1Milli",   "CAPACITOR_1_MILLI",   "Capacitor1MilliIcon"}},
    {1, {"capacitor5Milli",   "CAPACITOR_5_MILLI",   "Capacitor5MilliIcon"}},
    {2, {"capacitor50Milli",  "CAPACITOR_50_MILLI",  "Capacitor50MilliIcon"}},
    {2, {"capacitor100Milli", "CAPACITOR_100_MILLI", "Capacitor100MilliIcon"}},
    {2, {"capacitor500Milli", "CAPACITOR_500_MILLI", "Capacitor500MilliIcon"}},
    {3, {"capacitor1Farad",   "CAPACITOR_1_FARAD",   "Capacitor1FaradIcon"}},
};
// Each tile has a row of its own, so the group is three rows high and one tile wide.
constexpr ComponentTile miscellaneous[]{
    {1, {"buzzer", "BUZZER", "BuzzerIcon"}},
    {2, {"heater", "HEATER", "HeaterIcon"}},
    {3, {"motor",  "MOTOR",  "MotorIcon"}},
};
// An array even for a single tile, since SubMenu takes a span.
constexpr ComponentTile multimeters[]{
    {1, {"multimeter", "MULTIMETER", "MultimeterIcon"}},
};

// Each array turns into a span that carries its length, so a tile added to a table above shows up
// without a change here. A new table, however, stays out of the menu until it is listed.
constexpr SubMenu subMenus[]{
    {"BATTERIES",                  "BatteriesIcon",         batteries},
    {"SWITCHES",                   "SwitchesIcon",          switches},
    {"LAMPS",                      "LampsIcon",             lamps},
    {"RESISTORS",                  "ResistorsIcon",         resistors},
    {"VARIABLE_RESISTORS",         "VariableResistorsIcon", variableResistors},
    {"FUSES_AND_CIRCUIT_BREAKERS", "FusesIcon",             fuses},
    {"CAPACITORS",                 "CapacitorsIcon",        capacitors},
    {"MISCELLANEOUS",              "MiscellaneousIcon",     miscellaneous},
    {"MULTIMETERS",                "MultimetersIcon",       multimeters},
};
// clang-format on

} // namespace voltara::MenuTiles
