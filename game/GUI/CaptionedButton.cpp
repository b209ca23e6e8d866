/*
 * Checks the caption in every Update and switches the button only when its enabled state no longer
 * matches.
 */
#include "game/GUI/CaptionedButton.h"

#include "engine/core/Required.h"

namespace GUI {

void CaptionedButton::OnStart() {
    Update();
}

void CaptionedButton::Update() {
    bool said = !engine::Required(Caption, "Caption").text.empty();
    engine::Button& button = engine::Required(Button, "Button");
    if (button.enabled() != said) {
        button.SetEnabled(said);
    }
}

}  // namespace GUI
