#pragma once

#include <string>

namespace app {

// What --version prints: the program and the game, the version, and the commit it was built from
// ("unknown" when it was built outside a git checkout).
std::string VersionText();
// The game's version alone, as a replay names the game that made it.
std::string GameVersion();

}  // namespace app
