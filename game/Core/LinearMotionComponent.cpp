#include "game/Core/LinearMotionComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/Event/Records.h"

namespace Core {

void LinearMotionComponent::Update() {
    sceneObject().TranslateLocalAxes(Speed * engine::Time::deltaTime());
    // Announced even when standing still: listeners count the steps, not the distance.
    if (ObjectMovedEvent) {
        ObjectMovedEvent->Raise(Event::RecordNow(sceneObject()));
    }
}

}  // namespace Core
