#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Core/GameSettings.h"

namespace Core {

// Makes a scene's settings asset reachable from anywhere: the reader created last answers.
class SettingsReader : public engine::Component {
public:
    // Authored: the settings this scene uses.
    std::shared_ptr<Core::GameSettings> gameSettings;

    // The reader created last, or nullptr once it is gone with its scene.
    static SettingsReader* GetInstance() { return instance.tryGet(); }
    // Throws when the asset is not set, like any required reference.
    Core::GameSettings& GameSettings() const;

protected:
    void OnCreate() override { instance = this; }

private:
    static inline engine::Ref<SettingsReader> instance;
};

}  // namespace Core
