#include "game/Event/InstanceGameEventListener.h"

namespace Event {

// Announces itself in the log instead of checking the channel; with none it registers nowhere.
void InstanceGameEventListener::OnEnable() {
    engine::Log::Info(sceneObject().name());
    if (Event) {
        RegisterWith(Event, true);
    }
}

}  // namespace Event
