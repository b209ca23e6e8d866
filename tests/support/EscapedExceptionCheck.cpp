/*
 * Compares the captured exceptions with the expected number on destruction; too few fail the test
 * just as too many do, and the failure message quotes each one's text.
 */
#include "support/EscapedExceptionCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

EscapedExceptionCheck::~EscapedExceptionCheck() {
    int escaped = log_.count(engine::LogKind::Exception);
    if (escaped == expected_) {
        return;
    }
    std::string lines;
    for (const LogCapture::Line& line : log_.lines()) {
        if (line.kind == engine::LogKind::Exception) {
            lines += "\n  " + line.text;
        }
    }
    ADD_FAILURE() << escaped << " exception(s) escaped hooks, " << expected_
                  << " expected (ExpectEscapedExceptions):" << lines;
}

}  // namespace testing_support
