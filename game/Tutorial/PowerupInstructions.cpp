/*
 * Repeats a timed script in which one spawner after the other is switched on while the ship waits,
 * then flies and fires. Demonstrate owns the order of the steps; OnDisable can come at any point
 * of it and therefore puts back everything it may have changed.
 */
#include "game/Tutorial/PowerupInstructions.h"

#include "engine/core/Required.h"

void PowerupInstructions::OnEnable() {
    StartSequence(Demonstrate());
    SetCaptions("", "<< Controls (1/2)");
    Link(PrevButton, &PrevInstructionController, "PrevButton");
    Link(NextButton, nullptr, "NextButton");
}

engine::Sequence PowerupInstructions::Demonstrate() {
    engine::SceneObject& healthSpawner = engine::Required(HealthSpawner, "HealthSpawner");
    engine::SceneObject& rapidFireSpawner = engine::Required(RapidFireSpawner, "RapidFireSpawner");
    engine::Text& health = engine::Required(HealthText, "HealthText");
    engine::Text& rapidFire = engine::Required(RapidFireText, "RapidFireText");
    while (true) {
        // The ship flies right for the last 9 seconds of each 14-second round, so it has to be put
        // back at its start before the next.
        PlaceShip();
        Steer(0);
        Shoot(false);
        healthSpawner.SetActive(true);
        health.color = kWhite;
        rapidFire.color = kGrey;
        SetShrinking(health, true);
        SetShrinking(rapidFire, false);
        co_await engine::WaitSeconds{4};
        // Active for 4 seconds, then a second's pause before the other spawner takes over, so the
        // two are never on together.
        healthSpawner.SetActive(false);
        co_await engine::WaitSeconds{1};
        rapidFireSpawner.SetActive(true);
        Steer(+1);
        health.color = kGrey;
        rapidFire.color = kWhite;
        SetShrinking(health, false);
        SetShrinking(rapidFire, true);
        co_await engine::WaitSeconds{1};
        Shoot(true);
        co_await engine::WaitSeconds{5};
        rapidFireSpawner.SetActive(false);
        co_await engine::WaitSeconds{3};
        // Reload and health go back to 0.25 and 3 here, so that changes from one round do not pile
        // up in the next.
        ResetShip();
    }
}

void PowerupInstructions::OnDisable() {
    // The script must stop before the spawners are switched off, or it could switch one on again.
    Rest();
    engine::Required(HealthSpawner, "HealthSpawner").SetActive(false);
    engine::Required(RapidFireSpawner, "RapidFireSpawner").SetActive(false);
    RestoreShip();
    Raise(ResetEvent, sceneObject());
    SetShrinking(engine::Required(HealthText, "HealthText"), false);
    SetShrinking(engine::Required(RapidFireText, "RapidFireText"), false);
}
