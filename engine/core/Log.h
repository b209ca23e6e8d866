#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

// The engine's log: lines go to standard error (and a file when asked), and every message is
// offered to the registered listeners with its text, a stack-trace text and its kind.
class Log {
public:
    using Listener =
        std::function<void(const std::string& text, const std::string& stackTrace, LogKind kind)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogKind kind, std::string_view text);

    static int AddListener(Listener listener);
    static void RemoveListener(int handle);

    // Also append every line to this file; an empty path stops that. Returns false when the
    // file cannot be opened.
    static bool SetFile(const std::string& path);
    // Keeps lines off standard error (listeners and the file still get them).
    static void SetQuiet(bool quiet);

    // Errors and exceptions logged since the program began.
    static int ErrorCount();
};

}  // namespace engine
