#pragma once

#include "app/board/model/Board.h"

// The rules for wires. Together they see to it that no wire runs across a hole that holds a wire's end or a terminal,
// so that whatever looks joined is joined.

namespace voltara {

/// Whether a wire that is out of its slots may be attached over the holes that its ends have.
bool isLinePositionValid(const Board& board, const Wire& wire);

/// Fixes a wire to the holes that its ends have. Wires that it ends on are cut there, and so is the wire itself at
/// every point that it passes, in which case its pieces take its place and it is destroyed.
void attachLineToBoard(Board& board, Wire& wire);

/// Cuts the wires that run across a hole, unless it already holds a wire's end or a terminal.
void splitAnyExistingLinesAt(Board& board, BoardHole& hole);

bool isLineAcrossHole(const Wire& wire, const BoardHole& hole);

} // namespace voltara
