#include "game/Effects/ShiverEffect.h"

#include "engine/core/SceneObject.h"
#include "game/Effects/PhaseClock.h"

void ShiverEffect::OnEnable() {
    shiverSequence = StartSequence(Shiver());
}

void ShiverEffect::OnDisable() {
    StopSequence(shiverSequence);
}

engine::Vec3 ShiverEffect::Direction(engine::RandomGenerator& random) const {
    float u = static_cast<float>(random.NextDouble());
    float v = static_cast<float>(random.NextDouble());
    engine::Vec2 unit = engine::Vec2{u - 0.5f, v - 0.5f}.normalized();
    return engine::Vec3{unit.x, unit.y, 0} * multiplier;
}

// Each half jumps by the direction times the seconds left in it (the whole direction when a
// half lasts a second or more) and eases back as they run out.
engine::Sequence ShiverEffect::Shiver() {
    engine::RandomGenerator random;
    do {
        long roundFrame = engine::Time::frameCount();
        for (int shake = 0; shake < kShakes; ++shake) {
            engine::Vec3 direction = Direction(random);
            for (float sign : {1.0f, -1.0f}) {
                float start = PhaseClock::Now();
                engine::Vec3 from = sceneObject().localPosition();
                while (PhaseClock::Running(start, deltaT)) {
                    float left = engine::Clamp01(start + deltaT - PhaseClock::Now());
                    sceneObject().setLocalPosition(from + direction * (sign * left));
                    co_await engine::NextFrame{};
                }
            }
        }
        if (continous && engine::Time::frameCount() == roundFrame) {
            co_await engine::NextFrame{};
        }
    } while (continous);
    sceneObject().setLocalPosition({});
    SetEnabled(false);
}
