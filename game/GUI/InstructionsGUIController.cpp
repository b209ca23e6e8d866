/*
 * Fills the tutorial's screen from events with the helpers the play screen also uses: LivesLine
 * for the lives, CollectedUpgrade and then FloatLabel for a caught power-up. It keeps no state but
 * the lives template, and Update only watches for the way out.
 */
#include "game/GUI/InstructionsGUIController.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/platform/Input.h"
#include "game/GUI/ScreenReadouts.h"

namespace GUI {

void InstructionsGUIController::OnCreate() {
    // Gives "LIVES: 3", which stands until the first health event replaces it.
    engine::Required(LivesText, "LivesText").text =
        fmt::format(fmt::runtime(_livesTemplate), kStartingLives);
}

void InstructionsGUIController::Update() {
    // Held, asked every frame; on the phone the back key reports as escape.
    if (engine::Input::GetKey(engine::Key::Escape)) {
        OpenMainMenu();
    }
}

void InstructionsGUIController::OpenMainMenu() {
    engine::Engine::Get().LoadScene(kMainMenuScene);
}

void InstructionsGUIController::OnUpgradeColelcted(const Event::GameEventArgsPtr& eventArgs) {
    FloatingText label = CollectedUpgrade(eventArgs);
    DisplayText(label.text, label.position);
}

void InstructionsGUIController::OnSpaceShipHealthChanged(const Event::GameEventArgsPtr& eventArgs) {
    engine::Required(LivesText, "LivesText").text = LivesLine(_livesTemplate, eventArgs);
}

void InstructionsGUIController::DisplayText(const std::string& text, engine::Vec2 position) {
    FloatLabel(SkillshotText, engine::Required(canvas, "canvas"), text, position);
}

}  // namespace GUI
