#pragma once

#include "app/board/model/Board.h"

#include <string>
#include <string_view>

// A board as one line of text, for documents and the undo history:
//
//   |typeKey,x,y,rotation ... |multimeter,x,y,0,bodyX,bodyY,redX,redY,blackX,blackY,setting ... *|hole1,hole5 ...
//
// It holds what is where, and nothing of the state that running a circuit changes.

namespace voltara {

inline constexpr std::string_view emptyCircuitData = "*";

/// Lists each kind of record in order of creation, so a board that is built from a text writes the same text.
std::string createCircuitData(const Board& board);

/// What is wrong with a text, if anything. The placement rules and the limits do not apply to a text.
std::optional<std::string> findFaultInCircuitData(std::string_view text);

/// Puts the text's circuit in place of the one on the board. A faulty text is refused, and the board left as it was.
bool buildCircuit(Board& board, std::string_view text);

} // namespace voltara
