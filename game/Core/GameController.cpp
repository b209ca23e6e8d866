/*
 * Sets the time scale to 1 when the component starts.
 */
#include "game/Core/GameController.h"

#include "engine/core/Time.h"

namespace Core {

void GameController::OnStart() {
    engine::Time::setTimeScale(1);
}

}  // namespace Core
