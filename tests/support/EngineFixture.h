#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EscapedExceptionCheck.h"
#include "support/LogCapture.h"

namespace testing_support {

// A headless engine stepping frames of a fixed delta, with an empty scene. A test fails when an
// exception escaped a hook, unless it states how many it expects.
//
// Sequences by time run on one clock: the game time of this engine (engine::Time), which each
// frame advances by the frame delta times the time scale. A test that needs time to pass while
// the time scale is 0 counts frames instead.
class EngineFixture : public ::testing::Test {
protected:
    // Real seconds per frame, unless the test chooses another with SetFrameDelta.
    static constexpr float kDelta = 0.02f;
    // Game times this close count as equal: frame steps are floats, whose sums drift from the
    // decimal times a test names (fifty steps of 0.02f fall short of 1 s). It is the engine's
    // own margin for a time that has come due.
    static constexpr double kTimeTolerance = engine::Time::kDueTolerance;

    engine::SceneObject& Create(const std::string& name, engine::SceneObject* parent = nullptr) {
        return engine.CreateObject(name, parent);
    }

    void SetFrameDelta(float delta) { frameDelta_ = delta; }
    float frameDelta() const { return frameDelta_; }

    void Frames(int n) { engine.RunFrames(n, frameDelta_); }
    // Runs whole frames until `seconds` of game time have passed; RunFor(1) is fifty frames of
    // 0.02 s. `afterEachFrame` looks at every frame on the way.
    void RunFor(double seconds, const std::function<void()>& afterEachFrame = {},
                std::source_location where = std::source_location::current());
    // Runs frames until `condition` holds (it is asked before every frame, so a condition that
    // already holds runs none). Fails the test, naming `what`, when `timeout` seconds of game
    // time pass first. Returns whether the condition held.
    bool RunUntil(const std::function<bool()>& condition, double timeout,
                  std::string_view what = "the condition",
                  std::source_location where = std::source_location::current());

    // For a test about a reported exception: the number of exceptions it makes escape hooks.
    // Checked when the test ends, after the engine's teardown.
    void ExpectEscapedExceptions(int count) { escapes_.Expect(count); }

private:
    // One frame; false, with a failure at `where`, when it did not advance the game time.
    bool TimedFrame(const std::source_location& where);

    // Declared first, so that it goes last: after the engine's teardown hooks.
    EscapedExceptionCheck escapes_;
    float frameDelta_ = kDelta;

protected:
    // Before the engine, so that it hears the engine's teardown too.
    LogCapture log;
    engine::Engine engine;
};

}  // namespace testing_support
