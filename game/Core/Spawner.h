#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "game/Event/CollisionGameEventArgs.h"

namespace Core {

// Keeps a pool of decals, made in advance as its own inactive children, and releases them at a
// steady rate; each decal comes back when its collision routing reports the end of a contact or
// overlap. Releasing from an empty pool makes a new decal, which joins the pool when it is
// returned, so the pool only grows when it was too small.
class Spawner : public engine::Component {
public:
    // `template` is a keyword of the language, hence the trailing underscore.
    std::shared_ptr<engine::Template> template_;
    float cooldown = 0;
    float probability = 1;
    float lastSpawn = 0;
    int poolSize = 0;

    // Heard on the decals' exit channel; the record's sender is the decal that comes back.
    void OnDecalCollisionExit(const Event::GameEventArgsPtr& args);

    // The decals ready for release, oldest first.
    const std::deque<engine::Ref<engine::SceneObject>>& Pool() const { return pool; }

protected:
    void OnCreate() override;
    void PhysicsUpdate() override;

private:
    engine::SceneObject& MakeDecal();

    // The local scale every returned decal is given.
    const engine::Vec3 scale{0.1f, 0.1f, 0.1f};
    std::deque<engine::Ref<engine::SceneObject>> pool;
};

}  // namespace Core
