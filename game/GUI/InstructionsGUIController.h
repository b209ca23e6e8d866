#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"
#include "game/Event/GameEventArgs.h"

namespace GUI {

// The tutorial's screen: the ship's lives, a floating label for each power-up it catches, and
// the way back to the main menu, by a control or the escape key.
class InstructionsGUIController : public engine::Component {
public:
    engine::Ref<engine::Text> LivesText;
    // The parent of the floating labels.
    engine::Ref<engine::SceneObject> canvas;
    // The floating label: a text element and a SkilleventMarker.
    std::shared_ptr<engine::Template> SkillshotText;

    void OpenMainMenu();
    // The sender is the collected power-up.
    void OnUpgradeColelcted(const Event::GameEventArgsPtr& eventArgs);
    // The sender is the ship.
    void OnSpaceShipHealthChanged(const Event::GameEventArgsPtr& eventArgs);
    // A floating label at a world position.
    void DisplayText(const std::string& text, engine::Vec2 position);

protected:
    void OnCreate() override;
    void Update() override;

private:
    std::string _livesTemplate = "LIVES: {0}";
};

}  // namespace GUI
