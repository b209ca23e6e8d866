#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Diagnostics {

// F3 shows and hides the developer's overlay (the frame rate and the log mirror). Only its
// canvas is switched: the read-outs behind it keep counting while hidden.
class OverlayToggle : public engine::Component {
public:
    engine::Ref<engine::Canvas> Overlay;

protected:
    void Update() override;
};

}  // namespace Diagnostics
