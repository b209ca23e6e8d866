/*
 * Flips the overlay canvas's enabled state in each frame where the Diagnostics action reads as
 * pressed; Overlay is required only then.
 */
#include "game/Diagnostics/OverlayToggle.h"

#include "engine/core/Required.h"
#include "game/Core/ControlBindings.h"

namespace Diagnostics {

void OverlayToggle::Update() {
    if (Core::ControlBindings::Pressed(Core::Action::Diagnostics)) {
        engine::Canvas& overlay = engine::Required(Overlay, "Overlay");
        overlay.SetEnabled(!overlay.enabled());
    }
}

}  // namespace Diagnostics
