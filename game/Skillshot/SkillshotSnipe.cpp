#include "game/Skillshot/SkillshotSnipe.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Core/Alien.h"
#include "game/Skillshot/SkillRecord.h"

namespace Skillshot {

bool SkillshotSnipe::IsSkillshot(const Event::GameEventArgsPtr& eventArgs) {
    engine::SceneObject& killed = SenderOf(eventArgs);
    bool isAlien = Carries<Core::Alien>(killed);
    // The killed alien is still in the physics world while its kill is offered: it is found
    // and must not count as its own neighbour.
    std::vector<engine::Collider*> near = engine::PhysicsWorld::Current().OverlapCircleAll(
        killed.position().xy(), static_cast<float>(_radius));
    bool crowded = std::any_of(near.begin(), near.end(), [&](const engine::Collider* collider) {
        const engine::SceneObject& other = collider->sceneObject();
        return &other != &killed && Carries<Core::Alien>(other);
    });
    return isAlien && !crowded;
}

}  // namespace Skillshot
