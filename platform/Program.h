#pragma once

#include <functional>

namespace voltara {

class Stage;

/// All that a program's `main` does: has a stage filled, and shows it in a window until that is closed.
/// Returns the exit status.
int runProgram(int argc, char** argv, const std::function<void(Stage&)>& fillStage);

} // namespace voltara
