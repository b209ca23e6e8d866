/*
 * Checks the tutorial's screen: the lives text, the label for a caught power-up and the two ways
 * back to the main menu. The fixture registers two scenes and loads the tutorial, whose builder
 * fills in the canvas, the controller and the ship, so each test starts with a screen that has run
 * one frame. Tests that leave for the menu run one more frame and then compare the scene index.
 */
#include "game/GUI/InstructionsGUIController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldLabel.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/UpgradeHP.h"
#include "game/Event/Records.h"
#include "game/GUI/SkilleventMarker.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;

// The tutorial's screen as its scene has it; scene 0 is an empty menu, scene 1 the tutorial
// itself, where the screen starts.
class InstructionsGUIControllerTest : public testing_support::EngineFixture {
protected:
    InstructionsGUIControllerTest() {
        engine::Input::Reset();
        engine.RegisterScene(0, "MainMenu", [](engine::Scene&) {});
        engine.RegisterScene(1, "Tutorial", [this](engine::Scene&) { Build(); });
        // Loading at once runs `Build` before the constructor goes on, so `gui`, `ship` and
        // `health` are set; the frame lets the screen start with its references in place.
        engine.LoadSceneNow(1);
        Frames(1);
    }
    ~InstructionsGUIControllerTest() override { engine::Input::Reset(); }

    void Build() {
        SceneObject& canvasHost = Create("Canvas");
        canvasHost.AddComponent<engine::Canvas>();
        gui = &canvasHost.AddComponent<GUI::InstructionsGUIController>();
        gui->LivesText = &Create("Lives", &canvasHost).AddComponent<engine::Text>();
        gui->canvas = &canvasHost;
        gui->SkillshotText = std::make_shared<engine::Template>("Label", [](SceneObject& root) {
            root.AddComponent<engine::WorldLabel>();
            root.AddComponent<GUI::SkilleventMarker>();
        });
        ship = &Create("Ship");
        health = &ship->AddComponent<Core::HealthComponent>();
    }

    GUI::InstructionsGUIController* gui = nullptr;
    SceneObject* ship = nullptr;
    Core::HealthComponent* health = nullptr;
};

TEST_F(InstructionsGUIControllerTest, TheLivesStartAtThreeAndFollowTheShipNeverBelowZero) {
    EXPECT_EQ(gui->LivesText->text, "LIVES: 3");
    struct Case {
        float health;
        const char* shown;
    };
    // Health -1 is shown as 0, not as a negative count; each case is passed on by hand, since
    // nothing in this scene wires the ship to the screen.
    for (const Case& c :
         {Case{4, "LIVES: 4"}, Case{1, "LIVES: 1"}, Case{0, "LIVES: 0"}, Case{-1, "LIVES: 0"}}) {
        health->SetHealth(c.health);
        gui->OnSpaceShipHealthChanged(Event::RecordNow(*ship));
        EXPECT_EQ(gui->LivesText->text, c.shown) << "health " << c.health;
    }
}

TEST_F(InstructionsGUIControllerTest, ACaughtPowerUpFloatsItsLabelWhereItWasCaught) {
    SceneObject& powerUp = Create("PowerUp");
    auto& upgrade = powerUp.AddComponent<Core::UpgradeHP>();
    upgrade.SpawnableCreatedEvent = std::make_shared<Event::GameEvent>("Created");
    upgrade.SpawnableDestroyedEvent = std::make_shared<Event::GameEvent>("Destroyed");
    powerUp.setPosition({-5, -6, 0});
    // Both words and place come from the sender: the label reads 1 Up and stands at (-5, -6).
    gui->OnUpgradeColelcted(Event::RecordNow(powerUp));
    SceneObject* label = engine.scene().Find("Label(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "1 Up");
    EXPECT_EQ(label->parent(), &gui->sceneObject());
    EXPECT_FLOAT_EQ(label->position().x, -5);
    EXPECT_FLOAT_EQ(label->position().y, -6);
}

TEST_F(InstructionsGUIControllerTest, EscapeHeldLeavesForTheMainMenuAtOnce) {
    engine::Input::PressKey(engine::Key::Escape);
    // A single frame with the key down has to cover both noticing it and changing the scene.
    Frames(1);
    EXPECT_EQ(engine.scene().index(), 0);
}

TEST_F(InstructionsGUIControllerTest, OpenMainMenuLoadsTheMenu) {
    gui->OpenMainMenu();
    Frames(1);
    EXPECT_EQ(engine.scene().index(), 0);
}

}  // namespace
