#pragma once

#include "game/SpawnEffect/AppearStrategy.h"

namespace SpawnEffect {

// The aliens appear in a random order, drawn afresh for every wave.
class RandomAppearStrategy : public AppearStrategy {
protected:
    AlienList BuildOrder(AlienList aliens) override;
};

}  // namespace SpawnEffect
