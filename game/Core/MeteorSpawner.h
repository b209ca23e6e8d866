#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "game/Event/GameEventArgs.h"

namespace Core {

// Punishes a ship that stands still: once it has not been steered for longer than
// MaxStationaryTime, a meteor falls from the top of the field, aimed just beside it, and then
// another after every further MaxStationaryTime of standing still.
class MeteorSpawner : public engine::Component {
public:
    // The spawn line is fixed in the world: x from -6 to 6 at height 8.
    static constexpr float kSpawnHeight = 8;
    static constexpr float kSpawnHalfWidth = 6;
    // The aim is this far beside the ship, on the side the meteor comes from.
    static constexpr float kAimOffset = 0.5f;

    // Each carries a Meteor that flies along its own down axis.
    std::vector<std::shared_ptr<engine::Template>> MeteorTemplates;
    float MaxStationaryTime = 0;

    // Heard on the ship's movement channel, raised in every frame in which it is steered.
    void OnSpaceShipMoved(const Event::GameEventArgsPtr& eventArgs);

    // Where a meteor starting at `meteor` is aimed when the ship stood at `ship`.
    static engine::Vec3 AimPoint(engine::Vec3 meteor, engine::Vec3 ship);
    // The turn about the depth axis that points an object's own down axis along `direction`.
    static engine::Quat DownAlong(engine::Vec3 direction);

protected:
    void OnStart() override;
    void OnEnable() override;
    void Update() override;

private:
    void Fall();

    float lastMoveTime = 0;
    engine::Vec3 currentSpaceShipPosition{};
    engine::RandomGenerator _rnd;
};

}  // namespace Core
