/*
 * Builds an engine with local services, physics and silent audio and registers the game's scenes
 * without loading one, so each test chooses where it starts. Tests find objects by name or
 * component, press buttons or tap keys, and step frames to let the scene react. Input and the time
 * scale are shared by the whole process, so they are reset before and after each test. The engine
 * owns the systems; the pointers kept here only look into them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "content/ServiceCatalog.h"
#include "content/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/LocalFrameTelemetry.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "game/Core/MainMenuController.h"
#include "game/Core/SettingsReader.h"
#include "game/Event/Records.h"
#include "game/GUI/GUIController.h"
#include "support/EngineFixture.h"

namespace screen_test {

using engine::Input;
using engine::Key;
using engine::SceneObject;

// The scenes as the game registers them, with the local preferences, game services and ads.
class ScreenFixture : public testing_support::EngineFixture {
protected:
    ScreenFixture() {
        Input::Reset();
        engine::Time::setTimeScale(1);
        // Preferences, game services and telemetry share this one store. It lives in memory, so
        // nothing a test saves reaches the next one.
        auto data = engine::SavedData::Open(engine::SavedData::kInMemory);
        preferences = &engine.AddSystem(std::make_unique<engine::LocalPreferences>(data));
        engine.AddSystem(
            std::make_unique<engine::LocalGameServices>(data, content::GameServiceCatalog()));
        ads = &engine.AddSystem(std::make_unique<engine::LocalAds>());
        telemetry = &engine.AddSystem(std::make_unique<engine::LocalFrameTelemetry>(data));
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
        content::RegisterScenes(engine, {});
    }
    ~ScreenFixture() override {
        // A test may end while paused or with a key held, and the next one in the process must not
        // inherit that.
        Input::Reset();
        engine::Time::setTimeScale(1);
    }

    SceneObject& Named(const std::string& name) {
        SceneObject* object = engine.scene().Find(name);
        if (object == nullptr) {
            throw std::runtime_error("the scene has no " + name);
        }
        return *object;
    }
    // Returns the first match in the scene's object order. The reference belongs to the loaded
    // scene, so look it up again after a scene change.
    template <class T>
    T& The() {
        for (const auto& object : engine.scene().objects()) {
            if (T* found = object->template GetComponent<T>()) {
                return *found;
            }
        }
        throw std::runtime_error("the scene has none of them");
    }
    engine::Button& ButtonNamed(const std::string& name) {
        return *Named(name).GetComponent<engine::Button>();
    }
    // A key down for one frame, as a player taps it.
    void Tap(Key key) {
        // The frame runs between press and release, so the scene sees the key down. A scene change
        // caused by the tap shows only after one more frame, which the tests step themselves.
        Input::PressKey(key);
        Frames(1);
        Input::ReleaseKey(key);
        Input::BeginFrame();
    }
    bool BannerShown() { return engine.scene().Find("HouseBanner") != nullptr; }

    engine::LocalPreferences* preferences = nullptr;
    engine::LocalAds* ads = nullptr;
    engine::LocalFrameTelemetry* telemetry = nullptr;
};

}  // namespace screen_test
