#pragma once

#include "app/board/model/Board.h"

// The rules for components, as far as holes decide them. Whether two bodies are in each other's way is a matter of
// their pictures.

namespace voltara {

/// Gives each point of the item the hole that it is over.
void findHolesUnderPoints(Board& board, BoardItem& item);

/// Turns a component that is out of its slots, and finds the holes under its points.
void rotateComponent(Board& board, Component& component, int degrees);

/// Whether the holes that its points have are there, and free for it.
bool areComponentHolesValid(const Board& board, const Component& component);

/// Fixes a component to the holes that its points have. Wires under its terminals are cut there, and those that
/// would short it or lie in its way are removed.
void attachComponentToBoard(Board& board, Component& component);

} // namespace voltara
