#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the player asked for with --renderer.
enum class RendererChoice { Auto, Gpu, Software };

// Which of SDL's renderers draws the window, and why. A GL that rasterises on the CPU (Mesa's
// llvmpipe, softpipe, swrast: machines without GPU drivers, virtual machines, virtual displays)
// costs many times what SDL's own software renderer does for our flat pictures, so `Auto` takes
// the GPU renderer only where the GL is a real GPU's. Decided before the window opens, since a
// GL window is made differently, and reviewed once the GL renderer names itself.
struct RendererPick {
    bool gpu = false;
    std::string reason;

    // Before the window: `displayRendersDirectly` is empty where it cannot be told (a display
    // that is not X11), false for an X server that offers no direct rendering (no DRI), whose
    // GL can only be a software rasteriser.
    static RendererPick BeforeWindow(RendererChoice choice, std::string_view videoDriver,
                                     std::optional<bool> displayRendersDirectly);
    // After the GPU renderer came up: the software renderer instead when `Auto` finds that the
    // GL renderer string names a software rasteriser.
    static std::optional<RendererPick> AfterGl(RendererChoice choice, std::string_view glRenderer);
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
};

}  // namespace engine
