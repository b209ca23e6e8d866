#include "engine/core/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct LogState {
    // Shared, so that a message can hold on to the listeners it is told to while one of them
    // removes itself or another.
    std::map<int, std::shared_ptr<Log::Listener>> listeners;
    // The listeners of the message being told, the trace and the text: kept between messages so
    // that a line logged every frame allocates nothing once they have grown.
    std::vector<std::shared_ptr<Log::Listener>> told;
    std::string trace;
    std::string message;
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

// Frames are named once per address: naming them is costly, and a line logged every frame (a
// distance, a counter) comes from the same few places again and again.
void StackTrace(std::string& text) {
    static std::unordered_map<void*, std::string> names;
    void* frames[32];
    int count = backtrace(frames, 32);
    text.clear();
    // Skip the log's own frames.
    for (int i = 3; i < count; ++i) {
        auto [name, fresh] = names.try_emplace(frames[i]);
        if (fresh) {
            if (char** symbols = backtrace_symbols(&frames[i], 1)) {
                name->second = symbols[0];
                std::free(symbols);
            }
        }
        text += name->second;
        text += '\n';
    }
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
    if (!state.quiet) {
        std::fprintf(stderr, "%s: %.*s\n", Prefix(kind), static_cast<int>(text.size()),
                     text.data());
    }
    if (state.file) {
        *state.file << Prefix(kind) << ": " << text << '\n';
        state.file->flush();
    }
    // A listener that logs must not recurse into the listeners again.
    if (state.listeners.empty() || state.writing) {
        return;
    }
    state.writing = true;
    StackTrace(state.trace);
    state.message.assign(text);
    // Those listening when the message came are told, even if one of them removes another.
    for (const auto& [handle, listener] : state.listeners) {
        state.told.push_back(listener);
    }
    for (const auto& listener : state.told) {
        // A listener that throws loses this message; the others and the log go on.
        try {
            (*listener)(state.message, state.trace, kind);
        } catch (...) {
            std::fprintf(stderr, "error: a log listener failed on: %s\n", state.message.c_str());
        }
    }
    state.told.clear();
    state.writing = false;
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    int handle = state.nextHandle++;
    state.listeners[handle] = std::make_shared<Listener>(std::move(listener));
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
