/*
 * Builds a small tutorial scene in which the controls, powerup and skill pages act on one ship,
 * one pair of buttons and one set of scripted inputs. The constructor creates the shared objects
 * first, then each page with its captions, and links the pages last, when all of them exist. Tests
 * activate a page, let time pass or press a button, and read the outcome through the small query
 * helpers. The raw pointers only observe objects that belong to the scene, and they are not
 * cleared when a test destroys one.
 */
#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/IEnemySpawner.h"
#include "game/Core/MockMovementController.h"
#include "game/Core/MockShootingController.h"
#include "game/Effects/ShrinkEffect.h"
#include "game/Tutorial/ControlsInstructions.h"
#include "game/Tutorial/PowerupInstructions.h"
#include "game/Tutorial/SkillshotInstructions.h"
#include "support/EngineFixture.h"

namespace tutorial_test {

// Stands in for the skill page's wave spawner and counts the waves asked of it.
class CountingSpawner : public engine::Component, public Core::IEnemySpawner {
public:
    void SpawnAliens() override { ++waves; }
    int waves = 0;
};

// The three pages as a scene wires them, over a ship with its health and its weapon's reload,
// sharing the captions, the buttons and the scripted inputs. Every page is authored inactive;
// a test activates the one it starts on.
class PageFixture : public testing_support::EngineFixture {
protected:
    PageFixture() {
        ship = &Create("SpaceShip");
        health = &ship->AddComponent<Core::HealthComponent>();
        // The value that the tests expect the health to return to when a page puts the ship back.
        health->MaxHealth = 3;
        // The reload and the trigger sit on a child of the ship. Share hands the pages the ship
        // and the trigger, but not the reload.
        engine::SceneObject& weapon = Create("Weapon", ship);
        reload = &weapon.AddComponent<Core::DisableComponent>();
        reload->TimeToDisable = InstructionPage::kNormalReload;
        trigger = &weapon.AddComponent<Core::MockShootingController>();
        nextText = &Create("NextText").AddComponent<engine::Text>();
        prevText = &Create("PrevText").AddComponent<engine::Text>();
        next = &Create("NextButton").AddComponent<engine::Button>();
        prev = &Create("PrevButton").AddComponent<engine::Button>();
        healthSpawner = &Create("HealthSpawner");
        // Starts inactive, so an active spawner in a test means that a page has switched it on.
        healthSpawner->SetActive(false);
        rapidFireSpawner = &Create("RapidFireSpawner");
        rapidFireSpawner->SetActive(false);

        controlsPage = &Create("ControlsPage");
        // Switched off before its component is added, so the page cannot start while its
        // references are still empty. The other two pages follow the same order.
        controlsPage->SetActive(false);
        controls = &controlsPage->AddComponent<ControlsInstructions>();
        Share(*controls);
        controls->MoveRightText = &Caption("MoveRightText");
        controls->MoveLeftText = &Caption("MoveLeftText");
        controls->ShootingText = &Caption("ShootingText");
        controls->ResetEvent = controlsReset;

        powerupsPage = &Create("PowerupsPage");
        powerupsPage->SetActive(false);
        powerups = &powerupsPage->AddComponent<PowerupInstructions>();
        Share(*powerups);
        powerups->HealthText = &Caption("HealthText");
        powerups->RapidFireText = &Caption("RapidFireText");
        powerups->HealthSpawner = healthSpawner;
        powerups->RapidFireSpawner = rapidFireSpawner;
        powerups->ResetEvent = powerupsReset;

        skillshotsPage = &Create("SkillshotsPage");
        skillshotsPage->SetActive(false);
        skillshots = &skillshotsPage->AddComponent<SkillshotInstructions>();
        Share(*skillshots);
        // A child of the page, so it is active only together with it. No field of the page is set
        // to it.
        waves = &Create("Waves", skillshotsPage).AddComponent<CountingSpawner>();

        // Only these three links exist; the directions left unset are those in which a button
        // leads nowhere. No page leads forward to the skill page, so tests have to activate it
        // themselves.
        controls->NextInstructionController = powerupsPage;
        powerups->PrevInstructionController = controlsPage;
        skillshots->PrevInstructionController = powerupsPage;
    }

    // Every page gets the same inputs and captions, so whatever one page leaves behind is what the
    // next one starts with.
    void Share(InstructionPage& page) {
        page.NextText = nextText;
        page.PrevText = prevText;
        page.NextButton = next;
        page.PrevButton = prev;
        page.MovementController = steering;
        page.ShootingController = trigger;
        page.SpaceShip = ship;
    }

    // Makes a caption in its resting state: grey, with the effect present but disabled, so that
    // only a page can light it.
    engine::Text& Caption(const char* name) {
        engine::SceneObject& host = Create(name);
        auto& text = host.AddComponent<engine::Text>();
        text.color = InstructionPage::kGrey;
        auto& shrink = host.AddComponent<ShrinkEffect>();
        shrink.timeToShrink = 1;
        shrink.targetScale = 0.5f;
        shrink.scaleBack = true;
        shrink.continous = true;
        shrink.SetEnabled(false);
        return text;
    }

    // Needs the effect that Caption adds; nextText and prevText have none.
    static bool Shrinking(const engine::Text& text) {
        return text.sceneObject().GetComponent<ShrinkEffect>()->enabled();
    }
    // Compares the colour exactly. White and Grey can both be false for a text in some other
    // colour.
    static bool White(const engine::Text& text) { return text.color == InstructionPage::kWhite; }
    static bool Grey(const engine::Text& text) { return text.color == InstructionPage::kGrey; }

    float Direction() const { return steering->Direction; }
    bool Shooting() const { return trigger->ShouldShoot; }

    // Initialised before the constructor body runs, as are the two events, so they are ready when
    // the pages are wired.
    std::shared_ptr<Core::MockMovementController> steering =
        std::make_shared<Core::MockMovementController>("Steering");
    std::shared_ptr<Event::GameEvent> controlsReset =
        std::make_shared<Event::GameEvent>("ControlsReset");
    std::shared_ptr<Event::GameEvent> powerupsReset =
        std::make_shared<Event::GameEvent>("PowerupsReset");
    engine::SceneObject* ship = nullptr;
    Core::HealthComponent* health = nullptr;
    Core::DisableComponent* reload = nullptr;
    Core::MockShootingController* trigger = nullptr;
    engine::Text* nextText = nullptr;
    engine::Text* prevText = nullptr;
    engine::Button* next = nullptr;
    engine::Button* prev = nullptr;
    engine::SceneObject* healthSpawner = nullptr;
    engine::SceneObject* rapidFireSpawner = nullptr;
    engine::SceneObject* controlsPage = nullptr;
    engine::SceneObject* powerupsPage = nullptr;
    engine::SceneObject* skillshotsPage = nullptr;
    ControlsInstructions* controls = nullptr;
    PowerupInstructions* powerups = nullptr;
    SkillshotInstructions* skillshots = nullptr;
    CountingSpawner* waves = nullptr;
};

}  // namespace tutorial_test
