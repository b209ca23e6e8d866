#pragma once

namespace engine {

// The engine's clocks. Game time is real time scaled by the time scale; the time scale is
// global and survives scene loads. The engine advances these once per frame.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
    // Frame steps are floats, so their sums drift from the decimal times that waits ask for
    // (fifty steps of 0.02f fall short of 1 s): a time this close to now counts as reached.
    static constexpr double kDueTolerance = 1e-4;

    static float time() { return static_cast<float>(gameTime_); }
    static double timeAsDouble() { return gameTime_; }
    static float deltaTime() { return delta_; }
    static float realtimeSinceStartup() { return static_cast<float>(realTime_); }
    static double realTimeAsDouble() { return realTime_; }
    static float unscaledDeltaTime() { return realDelta_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static long frameCount() { return frameCount_; }

    // Called by the engine only.
    static void Reset();
    static void BeginFrame(float realDelta);
    static void SetDelta(float delta) { delta_ = delta; }

private:
    static inline double gameTime_ = 0;
    static inline double realTime_ = 0;
    static inline float delta_ = 0;
    static inline float realDelta_ = 0;
    static inline float timeScale_ = 1;
    static inline long frameCount_ = 0;
};

}  // namespace engine
