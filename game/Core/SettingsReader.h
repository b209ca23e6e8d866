#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Core/GameSettings.h"

namespace Core {

// Makes a scene's settings asset reachable from anywhere in the scene: the reader created last
// is the one GetInstance() gives. It keeps pointing at that reader after its scene is gone, so
// askers check that it still exists.
class SettingsReader : public engine::Component {
public:
    SettingsReader() = default;
    explicit SettingsReader(std::shared_ptr<Core::GameSettings> settings)
        : gameSettings(std::move(settings)) {}

    static const engine::Ref<SettingsReader>& GetInstance() { return instance; }
    const std::shared_ptr<Core::GameSettings>& GameSettings() const { return gameSettings; }

protected:
    void OnCreate() override;

private:
    std::shared_ptr<Core::GameSettings> gameSettings;
    static inline engine::Ref<SettingsReader> instance;
};

}  // namespace Core
