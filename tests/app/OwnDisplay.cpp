/*
 * Writes a bash script that starts an X server, runs the game on it beside the caller's shell
 * command, and leaves the results in files, which are then read back into a ProgramRun. The script
 * waits for the display number, then for the game's window, before the command runs.
 */
#include "app/OwnDisplay.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace testing_support {

bool OwnDisplayPossible() {
    return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") == 0;
}

ProgramRun RunOnOwnDisplay(const std::string& arguments, const std::string& player,
                           const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the script is complete before
    // bash reads it. The wait for the display is at most 100 sleeps of 0.1 seconds, about ten
    // seconds.
    std::ofstream(folder / "run.sh")
        << "cd '" << folder.string() << "' || exit 1\n"
        << "Xvfb -displayfd 9 -screen 0 1280x720x24 9>display 2>/dev/null & x=$!\n"
        << "for i in $(seq 100); do [ -s display ] && break; sleep 0.1; done\n"
        << "d=:$(cat display)\n"
        << "DISPLAY=$d " << LASTLINE_BINARY << " " << arguments << " >out 2>err & g=$!\n"
        << "DISPLAY=$d xdotool search --sync --name 'Last Line' >/dev/null\n"
        << "export DISPLAY=$d\n"
        << player << "\n"
        << "wait $g; echo $? >rc\n"
        << "kill $x 2>/dev/null; wait\n";
    ProgramRun run;
    // The script ends in a bare wait, which succeeds, so a failing game does not land here: its
    // status travels through the rc file.
    if (std::system(("bash '" + (folder / "run.sh").string() + "' </dev/null").c_str()) != 0) {
        return run;
    }
    run.exitCode = std::atoi(ReadAll(folder / "rc").c_str());
    run.out = ReadAll(folder / "out");
    run.err = ReadAll(folder / "err");
    return run;
}

}  // namespace testing_support
