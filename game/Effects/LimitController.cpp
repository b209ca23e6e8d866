#include "game/Effects/LimitController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/render/Sprite.h"

namespace {

// The blend starts from a red of 255 on the 0..1 scale. Clamping every channel keeps that red at
// full strength instead of letting it wrap or overflow when the colour becomes 8-bit.
engine::Color ClampedBlend(engine::Color from, engine::Color to, float t) {
    auto channel = [t](float a, float b) { return engine::Clamp01(a + (b - a) * t); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

}  // namespace

void LimitController::OnMoved(const Event::GameEventArgsPtr& /*args*/) {
    constexpr engine::Color kStart{255, 0, 0, 0};
    float d = std::fabs(engine::Required(SpaceShip, "SpaceShip").position().x -
                        sceneObject().position().x);
    engine::Ref<engine::Sprite> marker(sceneObject().GetComponent<engine::Sprite>());
    engine::Sprite& sprite = engine::Required(marker, "the marker's Sprite");
    if (d > Threshold) {
        sprite.color = {0, 0, 0, 0};
        return;
    }
    // A threshold at the full distance itself leaves no blend: the marker is simply lit.
    float t = Threshold == kFullDistance
                  ? 1.0f
                  : engine::Clamp01(1 - (d - kFullDistance) / (Threshold - kFullDistance));
    sprite.color = ClampedBlend(kStart, TargetColor, t);
    engine::Log::Info(fmt::format("{}", d - kFullDistance));
}
