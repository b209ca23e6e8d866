#pragma once

#include <filesystem>
#include <string>

#include "app/Program.h"

namespace testing_support {

// Runs the program with `arguments` on an X server of its own, so that no other test's window
// takes its focus, and meanwhile `player` (a shell command, with $d the display and $x the X
// server's process) once the game's window is up. Needs Xvfb and xdotool; `folder` holds the
// script and what the run printed.
ProgramRun RunOnOwnDisplay(const std::string& arguments, const std::string& player,
                           const std::filesystem::path& folder);

// Whether RunOnOwnDisplay can run here.
bool OwnDisplayPossible();

}  // namespace testing_support
