/*
 * Steps the engine frame by frame against its own game clock and turns a wait that can't end into
 * a test failure at the caller's source line. Both loops go through TimedFrame, which runs one
 * frame and reports whether the clock moved.
 */
#include "support/EngineFixture.h"

namespace testing_support {

namespace {

double Now() {
    return engine::Time::timeAsDouble();
}

}  // namespace

void EngineFixture::RunFor(double seconds, const std::function<void()>& afterEachFrame,
                           std::source_location where) {
    // Without the tolerance, fifty steps of 0.02f would fall just short of 1 s and a 51st frame
    // would run.
    const double end = Now() + seconds - kTimeTolerance;
    while (Now() < end) {
        if (!TimedFrame(where)) {
            return;
        }
        if (afterEachFrame) {
            afterEachFrame();
        }
    }
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, double timeout,
                             std::string_view what, std::source_location where) {
    const double start = Now();
    while (!condition()) {
        // Asked after the condition, so a condition that comes true on the very last frame still
        // counts as held.
        if (Now() - start >= timeout - kTimeTolerance) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "RunUntil: " << what << " did not hold within " << timeout
                << " s of game time (from " << start << " s to " << Now() << " s)";
            return false;
        }
        if (!TimedFrame(where)) {
            return false;
        }
    }
    return true;
}

bool EngineFixture::TimedFrame(const std::source_location& where) {
    // A clock that stands still would keep both loops running forever.
    const double before = Now();
    Frames(1);
    if (Now() > before) {
        return true;
    }
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "game time stands still (time scale " << engine::Time::timeScale()
        << "): RunFor and RunUntil count game time; count frames with Frames(n) instead";
    return false;
}

}  // namespace testing_support
