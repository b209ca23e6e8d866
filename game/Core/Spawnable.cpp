/*
 * Keeps one program-wide list of spawned components and raises their created and destroyed events.
 * The list follows construction and destruction, while the events follow OnStart and OnDestroy.
 */
#include "game/Core/Spawnable.h"

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "game/Event/Records.h"

namespace Core {

namespace {

// The function-local static is built on first use, so it exists before the first constructor adds
// to it.
std::vector<Spawnable*>& existing() {
    static std::vector<Spawnable*> all;
    return all;
}

}  // namespace

Spawnable::Spawnable() {
    existing().push_back(this);
}

Spawnable::~Spawnable() {
    // The list holds raw pointers, so a component must leave it before its memory goes.
    std::erase(existing(), this);
}

const std::vector<Spawnable*>& Spawnable::Existing() {
    return existing();
}

void Spawnable::Destroy() {
    engine::Engine::Get().Destroy(sceneObject());
}

void Spawnable::Destroy(float time) {
    engine::Engine::Get().Destroy(sceneObject(), time);
}

void Spawnable::OnStart() {
    engine::Required(SpawnableCreatedEvent, "SpawnableCreatedEvent")
        .Raise(Event::RecordNow(sceneObject()));
}

void Spawnable::OnDestroy() {
    engine::Required(SpawnableDestroyedEvent, "SpawnableDestroyedEvent")
        .Raise(Event::RecordNow(sceneObject()));
}

}  // namespace Core
