#pragma once

#include "support/LogCapture.h"

namespace testing_support {

// The engine catches what a hook, handler, sequence step or delayed call throws, so that the
// frame goes on; a test would pass over broken wiring if nobody looked. This check fails the
// running test when it goes, unless exactly the expected number of exceptions escaped (none,
// unless the test says otherwise). Build it before the engine it watches: it must outlive the
// engine, whose teardown still runs the scene's last OnDisable and OnDestroy hooks.
class EscapedExceptionCheck {
public:
    EscapedExceptionCheck() = default;
    EscapedExceptionCheck(const EscapedExceptionCheck&) = delete;
    EscapedExceptionCheck& operator=(const EscapedExceptionCheck&) = delete;
    ~EscapedExceptionCheck();

    // For a test about a reported exception: how many it makes escape.
    void Expect(int count) { expected_ = count; }

private:
    LogCapture log_;
    int expected_ = 0;
};

}  // namespace testing_support
