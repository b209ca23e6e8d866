#pragma once

#include "engine/core/Asset.h"

namespace Core {

// One collision class (the ship, an alien, a projectile...). Classes are told apart by identity
// only, so the asset carries nothing but its name.
class CollisionType : public engine::Asset {
public:
    using engine::Asset::Asset;
};

}  // namespace Core
