#pragma once

namespace voltara {

enum class Mode { Edit, Run };
enum class Tool { Move, Line, Eraser };
/// `Operate` is the component view as run mode shows it.
enum class View { Component, Schematic, Operate };
enum class FlowDisplay { None, Electron, Conventional };

/// The board's colour in the component view and in the schematic view, for what must blend in with it.
inline constexpr unsigned boardGreen = 0x008928;
inline constexpr unsigned boardWhite = 0xFFFFFF;

/// The switches that decide how the board looks and what the mouse does on it. None of them is stored.
struct Workspace {
    Mode mode = Mode::Edit;
    Tool tool = Tool::Move;
    View constructView = View::Component;
    FlowDisplay currentFlowDisplay = FlowDisplay::None;
    bool schematicLabelsOn = true;

    View view() const { return mode == Mode::Run ? View::Operate : constructView; }
    bool isSchematic() const { return view() == View::Schematic; }
    bool isEditingWith(Tool wanted) const { return mode == Mode::Edit && tool == wanted; }
};

} // namespace voltara
