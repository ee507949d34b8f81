#pragma once

#include "app/board/BoardView.h"
#include "platform/Audio.h"
#include "platform/Stage.h"

namespace voltara {

/// What every piece of run mode works with, and the one place where contacts are moved.
struct Switchboard {
    BoardView& view;
    Audio& audio;
    /// Either has the next frame solve the board.
    std::function<void()> circuitShapeChanged;
    std::function<void()> resistanceChanged;

    Board& board() const { return view.board(); }
    Stage& stage() const { return *view.stage(); }
    Clock& clock() const { return stage().clock(); }

    /// Moves a component's contacts with their click, even to where they already stand.
    void setState(Component& component, State state) const;
    void setStateSilently(Component& component, State state) const;
};

} // namespace voltara
