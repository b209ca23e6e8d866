#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Core/MovementController.h"
#include "game/Event/GameEvent.h"

namespace Core {

// Slides its object sideways between two markers as its controller asks, announcing every frame
// in which it is steered. The announcement comes before the move, so listeners see where the
// object stood at the end of the previous frame; against a marker it keeps announcing although
// it no longer moves.
class ControllerDrivenMover : public engine::Component {
public:
    std::shared_ptr<MovementController> controller;
    float Speed = 0;
    engine::Ref<engine::SceneObject> LeftLimit;
    engine::Ref<engine::SceneObject> RightLimit;
    std::shared_ptr<Event::GameEvent> ObjectMovedEvent;

protected:
    void Update() override;

private:
    void Step(float direction);
    // Snaps onto the whole position of a marker, height and depth included.
    void ClampToLimits();
};

}  // namespace Core
