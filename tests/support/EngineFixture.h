#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace testing_support {

// Records every log line while alive.
class LogCapture {
public:
    struct Line {
        std::string text;
        engine::LogKind kind;
    };
    LogCapture();
    ~LogCapture();
    const std::vector<Line>& lines() const { return lines_; }
    int count(engine::LogKind kind) const;
    bool contains(const std::string& text) const;

private:
    int handle_;
    std::vector<Line> lines_;
};

// A headless engine stepping frames of a fixed delta, with an empty scene.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kDelta = 0.02f;

    engine::SceneObject& Create(const std::string& name, engine::SceneObject* parent = nullptr) {
        return engine.CreateObject(name, parent);
    }
    void Frames(int n) { engine.RunFrames(n, kDelta); }
    void Seconds(float s) { engine.RunSeconds(s, kDelta); }

    engine::Engine engine;
    LogCapture log;
};

}  // namespace testing_support
