#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// One run of the lastline program.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with `arguments` (a shell-quoted string) and `environment` assignments
// placed before it, and waits for it.
ProgramRun RunProgram(const std::string& arguments, const std::string& environment = "");
// The option (with a leading space) that keeps a run's saved data in `folder`: tests give every
// run that would otherwise write the player's own data folder (runs in a window) one of theirs.
std::string DataDirOption(const std::filesystem::path& folder);

// The number after "name": in a one-line JSON object, if any.
std::optional<double> JsonNumber(const std::string& json, const std::string& name);
// The text after "name": (true/false or a quoted string, without the quotes).
std::optional<std::string> JsonWord(const std::string& json, const std::string& name);

}  // namespace testing_support
