#pragma once

#include "engine/core/Sequence.h"
#include "game/Tutorial/InstructionPage.h"

// The skill-event page: a wave of aliens, spawned by the wave spawner among the page's
// children, and the ship sweeping from side to side beneath it, firing fast.
class SkillshotInstructions : public InstructionPage {
public:
    static constexpr float kFastReload = 0.15f;

    engine::Ref<engine::SceneObject> PrevInstructionController;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SpawnWave();
    engine::Sequence Demonstrate();
};
