/*
 * Registers a log listener for the object's lifetime and answers questions about the lines
 * gathered so far, in order of arrival.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
    // The listener writes through this pointer, so the destructor must remove it before lines_ is
    // gone.
    handle_ = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogKind kind) {
            lines_.push_back({text, kind});
        });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveListener(handle_);
}

int LogCapture::count(engine::LogKind kind) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.kind == kind; }));
}

bool LogCapture::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

}  // namespace testing_support
