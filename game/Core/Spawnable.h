#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/Event/GameEvent.h"

namespace Core {

// Base of every object the game copies into the play field at run time: it announces its start
// and its destruction so that others can count live objects without holding references.
class Spawnable : public engine::Component {
public:
    Spawnable();
    ~Spawnable() override;

    // Every Spawnable that exists, on an object or not yet, in no particular order: what looks
    // for spawned things need not search the whole scene for them.
    static const std::vector<Spawnable*>& Existing();

    std::shared_ptr<Event::GameEvent> SpawnableCreatedEvent;
    std::shared_ptr<Event::GameEvent> SpawnableDestroyedEvent;

    // Removes the object at the end of this frame.
    void Destroy();
    // Removes the object `time` seconds of game time from now.
    void Destroy(float time);

protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Core
