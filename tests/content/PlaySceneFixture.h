#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "support/EngineFixture.h"

namespace play_test {

// The play scene as the game loads it, in a headless engine with physics and silent audio.
class PlaySceneFixture : public testing_support::EngineFixture {
protected:
    PlaySceneFixture() {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
        Load({});
    }

    // Loads the play scene afresh, built with `options`.
    void Load(const content::PlaySceneOptions& options) {
        content::RegisterScenes(engine, options);
        engine.LoadSceneNow(content::kPlayScene);
    }

    engine::SceneObject& Named(const std::string& name) {
        engine::SceneObject* object = engine.scene().Find(name);
        if (object == nullptr) {
            throw std::runtime_error("the play scene has no " + name);
        }
        return *object;
    }
    engine::SceneObject& Ship() { return Named("SpaceShip"); }

    const content::GameAssets& assets = content::GameAssets::Get();
};

}  // namespace play_test
