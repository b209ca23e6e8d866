/*
 * Builds the version texts from macros set by the build; compiling stops if LASTLINE_VERSION is
 * not defined.
 */
#include "app/Version.h"

#ifndef LASTLINE_VERSION
#error "LASTLINE_VERSION and LASTLINE_COMMIT come from the top CMakeLists.txt"
#endif

namespace app {

std::string GameVersion() {
    return LASTLINE_VERSION;
}

std::string VersionText() {
    return std::string("lastline (Last Line) ") + LASTLINE_VERSION + "\ncommit " + LASTLINE_COMMIT;
}

}  // namespace app
