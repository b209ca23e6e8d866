#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EscapedExceptionCheck.h"
#include "support/LogCapture.h"

namespace testing_support {

// A headless engine stepping frames of a fixed delta, with an empty scene. A test fails when an
// exception escaped a hook, unless it states how many it expects.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kDelta = 0.02f;

    engine::SceneObject& Create(const std::string& name, engine::SceneObject* parent = nullptr) {
        return engine.CreateObject(name, parent);
    }
    void Frames(int n) { engine.RunFrames(n, kDelta); }
    void Seconds(float s) { engine.RunSeconds(s, kDelta); }

    // For a test about a reported exception: the number of exceptions it makes escape hooks.
    void ExpectEscapedExceptions(int count) { escapes_.Expect(count); }

private:
    // Declared first, so that it goes last: after the engine's teardown hooks.
    EscapedExceptionCheck escapes_;

protected:
    // Before the engine, so that it hears the engine's teardown too.
    LogCapture log;
    engine::Engine engine;
};

}  // namespace testing_support
