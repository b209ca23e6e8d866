#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// The database of the player's saved data: in the --data-dir folder when one is given, else in
// the player's data folder of this system. Headless runs keep theirs in memory, so that tests
// and simulations never touch the player's own, unless they only list it or watch one of its
// replays.
std::string SavedDataPath(const Options& options);

// Where the P key's screenshots go: "screenshots" in the --data-dir folder or in the player's
// data folder. Empty when there is no data folder (the working folder then).
std::string ScreenshotFolder(const Options& options);

}  // namespace app
