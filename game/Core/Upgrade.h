#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "game/Core/Spawnable.h"
#include "game/Event/GameEventArgs.h"

namespace Core {

// A power-up falling through the field: each kind knows what it does to the ship that catches
// it and the label shown for it.
class Upgrade : public Spawnable {
public:
    // This kind's weight in the spawner's draw; the weights of all kinds are normalised by their
    // sum, so any non-negative scale will do.
    float Probability = 0;

    // Heard on the power-up's own hit channel: the record must be a collision record, whose
    // other party is the ship that collected it.
    void OnCollected(const Event::GameEventArgsPtr& eventArgs);

    virtual void Apply(engine::SceneObject& collector) = 0;
    virtual std::string GetRepr() = 0;
};

}  // namespace Core
