#pragma once

#include "engine/core/Vector.h"
#include "game/Core/Spawnable.h"
#include "game/Event/CollisionGameEventArgs.h"

namespace Core {

// One alien of the formation: its grid slot (row 0 at the top, at most 5 rows and 11 columns),
// its base colour and its step movement.
class Alien : public Spawnable {
public:
    engine::Color CurrentBaseColor;
    int row = 0;
    int column = 0;

    // Adds the delta to the world position.
    void Move(engine::Vec3 positionDelta);
    // Knocks the alien up a little; the record is not read.
    void HandleCollision(const Event::CollisionGameEventArgsPtr& args);

protected:
    void OnCreate() override;
};

}  // namespace Core
