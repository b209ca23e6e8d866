/*
 * Builds the command line of a following run and replaces this process with it; without a next
 * run, Start returns at once.
 */
#include "app/NextRun.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

// The arguments without any --watch and its value.
std::vector<std::string> WithoutWatch(const std::vector<std::string>& arguments) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--watch") {
            // Skips the value as well: "--watch 3 --headless" leaves "--headless".
            ++i;
        } else if (!arguments[i].starts_with("--watch=")) {
            kept.push_back(arguments[i]);
        }
    }
    return kept;
}

}  // namespace

std::optional<std::vector<std::string>> NextRun::Arguments() const {
    if (!watchRank && !backToGame) {
        return std::nullopt;
    }
    auto next = WithoutWatch(arguments);
    if (watchRank) {
        next.push_back("--watch");
        next.push_back(std::to_string(*watchRank));
    }
    return next;
}

void NextRun::Start() const {
    auto next = Arguments();
    if (!next) {
        return;
    }
    std::vector<char*> argv{const_cast<char*>("lastline")};
    for (const std::string& argument : *next) {
        // These pointers lead into next, which must stay alive and unchanged until execv.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // execv discards this process's memory, and unflushed output would go with it.
    std::fflush(stdout);
    ::execv("/proc/self/exe", argv.data());
    std::fprintf(stderr, "Last Line cannot start its next run: %s\n", std::strerror(errno));
}

}  // namespace app
