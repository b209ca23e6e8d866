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
// placed before it, and waits for it. `program` is another copy of it to run than the build's.
ProgramRun RunProgram(const std::string& arguments, const std::string& environment = "",
                      const std::string& program = LASTLINE_BINARY);
// The whole of a file, as bytes; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& path);
// The option (with a leading space) that keeps a run's saved data in `folder`: tests give every
// run that would otherwise write the player's own data folder (runs in a window) one of theirs.
std::string DataDirOption(const std::filesystem::path& folder);

// A number of the run's summary (the last line of `json` that is a JSON object), by its key, or
// by keys joined with '/' for one inside an object ("skillEvents/Hit").
std::optional<double> JsonNumber(const std::string& json, const std::string& name);
// A true/false or a text of the summary, found as JsonNumber finds numbers.
std::optional<std::string> JsonWord(const std::string& json, const std::string& name);
// The number of entries of an object or a list of the summary.
std::optional<std::size_t> JsonSize(const std::string& json, const std::string& name);

}  // namespace testing_support
