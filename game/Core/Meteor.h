#pragma once

#include "game/Core/Spawnable.h"

namespace Core {

// A falling meteor; the aliens' line of fire treats it as an obstacle.
class Meteor : public Spawnable {
public:
    void DestroyMeteor();
};

}  // namespace Core
