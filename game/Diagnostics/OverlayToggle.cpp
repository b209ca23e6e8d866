#include "game/Diagnostics/OverlayToggle.h"

#include "engine/core/Required.h"
#include "engine/platform/Input.h"

namespace Diagnostics {

void OverlayToggle::Update() {
    if (engine::Input::GetKeyDown(engine::Key::F3)) {
        engine::Canvas& overlay = engine::Required(Overlay, "Overlay");
        overlay.SetEnabled(!overlay.enabled());
    }
}

}  // namespace Diagnostics
