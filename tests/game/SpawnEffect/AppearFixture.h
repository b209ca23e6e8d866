#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/Core/Alien.h"
#include "game/Event/GameEvent.h"
#include "support/EngineFixture.h"

namespace appear_test {

// Runs the sequences under test, as the spawner and the strategy do in the game.
class Host : public engine::Component {};

// A scene with inactive aliens, as the spawner leaves them, stepped in frames of a power of two
// so that waits of whole frames end exactly on time.
class AppearFixture : public testing_support::EngineFixture {
protected:
    static constexpr float kStep = 1.0f / 32;

    AppearFixture() { SetFrameDelta(kStep); }

    engine::SceneObject& MakeAlien(int row = 0, int column = 0,
                                   engine::Color color = {0.2f, 0.4f, 0.6f, 0.8f}) {
        auto& object = Create("Alien");
        object.SetActive(false);
        object.AddComponent<engine::Sprite>().color = color;
        auto& alien = object.AddComponent<Core::Alien>();
        alien.row = row;
        alien.column = column;
        alien.SpawnableCreatedEvent = created;
        alien.SpawnableDestroyedEvent = destroyed;
        return object;
    }

    engine::Color SpriteColor(const engine::SceneObject& alien) const {
        return alien.GetComponent<engine::Sprite>()->color;
    }

    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("destroyed");
    Host& host = Create("Host").AddComponent<Host>();
};

}  // namespace appear_test
