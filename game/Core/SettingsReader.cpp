#include "game/Core/SettingsReader.h"

#include "engine/core/Required.h"

namespace Core {

Core::GameSettings& SettingsReader::GameSettings() const {
    return engine::Required(gameSettings, "gameSettings");
}

}  // namespace Core
