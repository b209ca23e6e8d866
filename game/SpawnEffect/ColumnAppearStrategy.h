#pragma once

#include "game/SpawnEffect/AppearStrategy.h"

namespace SpawnEffect {

// The aliens appear column by column from the left, each column from the bottom row up.
class ColumnAppearStrategy : public AppearStrategy {
protected:
    AlienList BuildOrder(AlienList aliens) override;
};

}  // namespace SpawnEffect
