#include "game/Event/InstanceGameEventListener.h"

namespace Event {

void InstanceGameEventListener::OnEnable() {
    engine::Log::Info(sceneObject().name());
    if (Event) {
        Event->RegisterInstanceListener(sceneObject(), this);
    }
}

void InstanceGameEventListener::OnDisable() {
    if (Event) {
        Event->UnregisterInstanceListener(sceneObject(), this);
    }
}

}  // namespace Event
