/*
 * Sweeps the ship from side to side under constant fire while a wave, asked for just after the
 * page is enabled, appears above. The faster reload set on entry is taken back on leaving, through
 * RestoreShip.
 */
#include "game/Tutorial/SkillshotInstructions.h"

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "game/Core/IEnemySpawner.h"

void SkillshotInstructions::OnEnable() {
    StartSequence(Demonstrate());
    // The page's children are enabled after its own OnEnable: the wave spawner can start its
    // appearance only then, within the same frame.
    engine::Engine::Get().Invoke(
        0, [this] { SpawnWave(); }, this);
    SetCaptions("", "<< Powerups (2/2)");
    Link(PrevButton, &PrevInstructionController, "PrevButton");
    Link(NextButton, nullptr, "NextButton");
    SetReload(kFastReload);
}

void SkillshotInstructions::SpawnWave() {
    // The call is delayed, so the page may have been left in the meantime; a wave must not start
    // then.
    if (!isActiveAndEnabled()) {
        return;
    }
    auto* waves = sceneObject().GetComponentInChildren<Core::IEnemySpawner>();
    if (waves == nullptr) {
        throw engine::MissingReference("no wave spawner stands among the page's children");
    }
    waves->SpawnAliens();
}

engine::Sequence SkillshotInstructions::Demonstrate() {
    Shoot(true);
    PlaceShip();
    Steer(+1);
    // Two seconds right from the start, then two left and two right in turn, so the sweep keeps
    // returning to where it began instead of drifting.
    co_await engine::WaitSeconds{2};
    while (true) {
        Steer(-1);
        co_await engine::WaitSeconds{2};
        Steer(+1);
        co_await engine::WaitSeconds{2};
    }
}

void SkillshotInstructions::OnDisable() {
    Rest();
    RestoreShip();
}
