/*
 * Sums frame times into one static value, zeroed on start.
 */
#include "game/Core/GlobalTime.h"

#include "engine/core/Time.h"

namespace Core {

void GlobalTime::OnStart() {
    GTime = 0;
}

void GlobalTime::Update() {
    GTime += engine::Time::deltaTime();
}

}  // namespace Core
