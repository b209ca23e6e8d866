/*
 * Answers yes to every query without reading any input.
 */
#include "game/Core/KeyboardShootingController.h"

namespace Core {

bool KeyboardShootingController::GetFireButtonDown() {
    return true;
}

}  // namespace Core
