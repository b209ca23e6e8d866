/*
 * Gives a scene its settings reader. The settings object is static, so the scenes built in one run
 * share a single instance.
 */
#include "content/SettingsBuilder.h"

#include <memory>

#include "game/Core/PreferencesGameSettings.h"
#include "game/Core/SettingsReader.h"

namespace content {

void BuildSettingsReader(engine::Scene& scene) {
    static const auto settings = std::make_shared<Core::PreferencesGameSettings>("GameSettings");
    scene.CreateObject("SettingsReader").AddComponent<Core::SettingsReader>().gameSettings =
        scene.Use(settings);
}

}  // namespace content
