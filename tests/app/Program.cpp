#include "app/Program.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace testing_support {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& arguments, const std::string& environment) {
    auto folder =
        std::filesystem::temp_directory_path() /
        ("lastline-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(folder);
    std::string command = environment + " " + LASTLINE_BINARY + " " + arguments + " >" +
                          (folder / "out").string() + " 2>" + (folder / "err").string();
    int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(folder / "out");
    run.err = ReadAll(folder / "err");
    std::filesystem::remove_all(folder);
    return run;
}

std::string DataDirOption(const std::filesystem::path& folder) {
    return " --data-dir " + folder.string();
}

std::optional<double> JsonNumber(const std::string& json, const std::string& name) {
    std::smatch match;
    if (std::regex_search(json, match, std::regex("\"" + name + "\":(-?[0-9.]+)"))) {
        return std::stod(match[1]);
    }
    return std::nullopt;
}

std::optional<std::string> JsonWord(const std::string& json, const std::string& name) {
    std::smatch match;
    if (std::regex_search(json, match, std::regex("\"" + name + "\":\"?([A-Za-z]*)"))) {
        return match[1];
    }
    return std::nullopt;
}

}  // namespace testing_support
