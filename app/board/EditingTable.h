#pragma once

#include "app/board/BoardView.h"
#include "app/board/Selection.h"
#include "platform/Audio.h"
#include "platform/Stage.h"

namespace voltara {

class MarzelUI;

/// What every tool works with.
struct EditingTable {
    Board& board;
    BoardView& view;
    Selection& selection;
    MarzelUI& tileRoot;
    Audio& audio;
    /// Called when an edit is over, whether or not it changed anything.
    std::function<void()> saveUndoData;

    Stage& stage() const { return *view.stage(); }
    const Workspace& workspace() const { return view.workspace(); }

    /// Shows the board as the edit has left it, and records it.
    void finishEdit() const
    {
        view.holeHolder.dimAllHoles();
        view.showComponentOutlines(false);
        view.refresh();
        saveUndoData();
    }
};

/// The nearest position within the area of the holes.
inline Vec2 heldToHoles(QPointF position)
{
    return {std::clamp(position.x(), firstHolePosition.x, lastHolePosition.x),
            std::clamp(position.y(), firstHolePosition.y, lastHolePosition.y)};
}

} // namespace voltara
