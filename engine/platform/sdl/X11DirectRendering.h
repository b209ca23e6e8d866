#pragma once

#include <optional>

namespace engine {

// Whether the X server of $DISPLAY offers direct rendering (DRI3, DRI2, or NVIDIA's own GLX),
// without which Mesa's GL rasterises on the CPU; empty when no X display can be asked. Loads
// Xlib at run time, as SDL does, so that the program needs no X libraries where there is no X.
class X11DirectRendering {
public:
    static std::optional<bool> Offered();
};

}  // namespace engine
