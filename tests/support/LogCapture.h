/*
 * Declares a scoped recorder of log lines that tests query by kind or text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Records every log line while alive.
class LogCapture {
public:
    struct Line {
        std::string text;
        engine::LogKind kind;
    };
    LogCapture();
    // The registered listener points at this very object, so a copy would share its handle and
    // remove it twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();
    const std::vector<Line>& lines() const { return lines_; }
    int count(engine::LogKind kind) const;
    bool contains(const std::string& text) const;

private:
    int handle_;
    std::vector<Line> lines_;
};

}  // namespace testing_support
