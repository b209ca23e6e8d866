/*
 * Starts the lastline binary through the shell, captures its exit code and both output streams,
 * and reads values out of the JSON summary it prints. RunProgram sends the streams to files in a
 * temporary folder, loads them into a ProgramRun and deletes the folder. The Json functions share
 * SummaryValue, then check the type, so a missing or wrongly typed value becomes nullopt instead
 * of an exception.
 */
#include "app/Program.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

ProgramRun RunProgram(const std::string& arguments, const std::string& environment,
                      const std::string& program) {
    // The process id keeps test processes running side by side apart, the random number the runs
    // within one process.
    auto folder =
        std::filesystem::temp_directory_path() /
        ("lastline-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(folder);
    std::string command = environment + " " + program + " " + arguments + " >" +
                          (folder / "out").string() + " 2>" + (folder / "err").string();
    int status = std::system(command.c_str());
    ProgramRun run;
    // WEXITSTATUS has a meaning only after a normal exit; otherwise the result is -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(folder / "out");
    run.err = ReadAll(folder / "err");
    std::filesystem::remove_all(folder);
    return run;
}

std::string DataDirOption(const std::filesystem::path& folder) {
    return " --data-dir " + folder.string();
}

namespace {

// The value at `path` (keys joined by '/') of the last line of `out` that is a JSON object.
std::optional<nlohmann::json> SummaryValue(const std::string& out, const std::string& path) {
    std::istringstream lines(out);
    std::optional<nlohmann::json> summary;
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that is not JSON gives a discarded value, which is no object
        // and is skipped.
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object()) {
            summary = std::move(parsed);
        }
    }
    // "waveStartSeconds/0" becomes "/waveStartSeconds/0", where the 0 picks a list's first entry.
    nlohmann::json::json_pointer pointer("/" + path);
    if (!summary || !summary->contains(pointer)) {
        return std::nullopt;
    }
    return summary->at(pointer);
}

}  // namespace

std::optional<double> JsonNumber(const std::string& json, const std::string& name) {
    auto value = SummaryValue(json, name);
    if (!value || !value->is_number()) {
        return std::nullopt;
    }
    return value->get<double>();
}

std::optional<std::string> JsonWord(const std::string& json, const std::string& name) {
    auto value = SummaryValue(json, name);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? "true" : "false";
    }
    return value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<std::size_t> JsonSize(const std::string& json, const std::string& name) {
    auto value = SummaryValue(json, name);
    // size() would answer 1 for a plain number or text.
    if (!value || !(value->is_object() || value->is_array())) {
        return std::nullopt;
    }
    return value->size();
}

}  // namespace testing_support
