/*
 * Passes the list through unchanged, so the given order is the order of appearance.
 */
#include "game/SpawnEffect/ClassicAppearStrategy.h"

namespace SpawnEffect {

AppearStrategy::AlienList ClassicAppearStrategy::BuildOrder(AlienList aliens) {
    return aliens;
}

}  // namespace SpawnEffect
