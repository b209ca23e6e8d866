/*
 * Moves and scales a label from its age, measured from the time noted in OnStart, which also books
 * its removal after Delay.
 */
#include "game/GUI/SkilleventMarker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace GUI {

namespace {

constexpr float kGrownScale = 1.5f;
// Shares of the life: growing until half of it, shrinking after three quarters.
constexpr float kGrowing = 0.5f;
constexpr float kShrinking = 0.75f;

float Lerp(float a, float b, float p) {
    // The clamp keeps a frame past the end of the life from giving a negative scale.
    return a + (b - a) * std::clamp(p, 0.0f, 1.0f);
}

}  // namespace

void SkilleventMarker::OnStart() {
    CreationTime = engine::Time::time();
    engine::Engine::Get().Destroy(sceneObject(), Delay);
}

void SkilleventMarker::Update() {
    engine::SceneObject& label = sceneObject();
    engine::Vec3 at = label.position();
    at.y += Speed * engine::Time::deltaTime();
    label.setPosition(at);
    float s = Scale(engine::Time::time() - CreationTime);
    label.setLocalScale({s, s, s});
}

float SkilleventMarker::Scale(float elapsed) const {
    // With Delay 0.5 it grows until 0.25 s, passing 1.25 at 0.125 s, and shrinks from 0.375 s.
    if (elapsed < kGrowing * Delay) {
        return Lerp(1, kGrownScale, elapsed / (kGrowing * Delay));
    }
    if (elapsed > kShrinking * Delay) {
        return Lerp(kGrownScale, 0, (elapsed - kShrinking * Delay) / ((1 - kShrinking) * Delay));
    }
    // In between, the scale of the last growing frame stays.
    return sceneObject().localScale().x;
}

}  // namespace GUI
