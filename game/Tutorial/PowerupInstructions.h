#pragma once

#include <memory>

#include "engine/core/Sequence.h"
#include "game/Tutorial/InstructionPage.h"

// The second page: an extra life drops onto the waiting ship, then rapid fire onto the ship
// moving right and firing.
class PowerupInstructions : public InstructionPage {
public:
    engine::Ref<engine::SceneObject> PrevInstructionController;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::Text> RapidFireText;
    // Drop their power-up while active.
    engine::Ref<engine::SceneObject> HealthSpawner;
    engine::Ref<engine::SceneObject> RapidFireSpawner;
    // Raised as the page is left.
    std::shared_ptr<Event::GameEvent> ResetEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence Demonstrate();
};
