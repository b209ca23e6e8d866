/*
 * Publishes each reader on its creation, replacing the one published before.
 */
#include "game/Core/SettingsReader.h"

namespace Core {

void SettingsReader::OnCreate() {
    instance = this;
}

}  // namespace Core
