#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace effects_test {

// Builds an effect on an object with its authored values set before it comes alive, as a
// scene's data would have them.
class EffectFixture : public testing_support::EngineFixture {
protected:
    ~EffectFixture() override { engine::Time::setTimeScale(1); }

    template <class Effect>
    Effect& Add(engine::SceneObject& object, const std::function<void(Effect&)>& author = {}) {
        bool active = object.activeSelf();
        object.SetActive(false);
        auto& effect = object.AddComponent<Effect>();
        if (author) {
            author(effect);
        }
        object.SetActive(active);
        return effect;
    }

    // The game time since the fixture began; tests read their curves against it.
    static double Now() { return engine::Time::timeAsDouble(); }
    // Runs on until `seconds` of game time have passed since the start of the test.
    void RunTo(double seconds) { RunFor(seconds - Now()); }
};

}  // namespace effects_test
