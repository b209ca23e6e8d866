#include "engine/core/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

namespace engine {

namespace {

struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextHandle = 1;
    std::unique_ptr<std::ofstream> file;
    bool quiet = false;
    int errors = 0;
    bool writing = false;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogKind kind) {
    switch (kind) {
        case LogKind::Info:
            return "info";
        case LogKind::Warning:
            return "warning";
        case LogKind::Error:
            return "error";
        case LogKind::Exception:
            return "exception";
    }
    return "?";
}

std::string StackTrace() {
    void* frames[32];
    int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    // Skip the log's own frames.
    for (int i = 3; i < count && symbols != nullptr; ++i) {
        text += symbols[i];
        text += '\n';
    }
    std::free(symbols);
    return text;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogKind::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogKind::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogKind::Error, text);
}
void Log::Exception(std::string_view text) {
    Write(LogKind::Exception, text);
}

void Log::Write(LogKind kind, std::string_view text) {
    LogState& state = State();
    if (kind == LogKind::Error || kind == LogKind::Exception) {
        ++state.errors;
    }
    std::string line = std::string(Prefix(kind)) + ": " + std::string(text);
    if (!state.quiet) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (state.file) {
        *state.file << line << '\n';
        state.file->flush();
    }
    // A listener that logs must not recurse into the listeners again.
    if (state.listeners.empty() || state.writing) {
        return;
    }
    state.writing = true;
    std::string trace = StackTrace();
    std::string message(text);
    auto listeners = state.listeners;
    for (auto& [handle, listener] : listeners) {
        // A listener that throws loses this message; the others and the log go on.
        try {
            listener(message, trace, kind);
        } catch (...) {
            std::fprintf(stderr, "error: a log listener failed on: %s\n", message.c_str());
        }
    }
    state.writing = false;
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    int handle = state.nextHandle++;
    state.listeners[handle] = std::move(listener);
    return handle;
}

void Log::RemoveListener(int handle) {
    State().listeners.erase(handle);
}

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    state.file.reset();
    if (path.empty()) {
        return true;
    }
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) {
        return false;
    }
    state.file = std::move(file);
    return true;
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

int Log::ErrorCount() {
    return State().errors;
}

}  // namespace engine
