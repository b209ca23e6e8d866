#pragma once

#include "game/SpawnEffect/AppearStrategy.h"

namespace SpawnEffect {

// The aliens appear in the spawner's list order: row by row from the top, each from the left.
class ClassicAppearStrategy : public AppearStrategy {
protected:
    AlienList BuildOrder(AlienList aliens) override;
};

}  // namespace SpawnEffect
