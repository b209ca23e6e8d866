/*
 * Picks a renderer in two steps and words the reason for each pick. BeforeWindow always answers,
 * from the player's choice and what is known of the display; AfterGl answers only to overturn that
 * pick, and an empty result lets it stand. An explicit choice settles the first step and is left
 * alone in the second.
 */
#include "engine/platform/sdl/RendererPick.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

RendererPick RendererPick::BeforeWindow(RendererChoice choice, std::string_view videoDriver,
                                        std::optional<bool> displayRendersDirectly) {
    switch (choice) {
        case RendererChoice::Gpu:
            return {true, "asked for with --renderer gpu"};
        case RendererChoice::Software:
            return {false, "asked for with --renderer software"};
        case RendererChoice::Auto:
            break;
    }
    if (videoDriver == "dummy" || videoDriver == "offscreen") {
        return {false, "the " + std::string(videoDriver) + " video driver has no GL to speak of"};
    }
    // An empty optional does not equal false, so a display that cannot be told goes on to the GPU
    // pick.
    if (displayRendersDirectly == false) {
        return {false,
                "the X display offers no direct rendering (no DRI), so its GL could only "
                "rasterise on the CPU"};
    }
    return {true, "the display may have a GPU; its GL renderer decides"};
}

std::optional<RendererPick> RendererPick::AfterGl(RendererChoice choice,
                                                  std::string_view glRenderer) {
    if (choice != RendererChoice::Auto) {
        return std::nullopt;
    }
    if (glRenderer.empty()) {
        return RendererPick{false, "the GPU renderer does not name its GL renderer"};
    }
    if (IsSoftwareRasteriser(glRenderer)) {
        return RendererPick{
            false, "the GL renderer is \"" + std::string(glRenderer) + "\", a software rasteriser"};
    }
    return std::nullopt;
}

bool RendererPick::IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string name = Lower(glRenderer);
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast"}) {
        // The name may stand anywhere in the string and in any case: "Mesa LLVMpipe" is lowered
        // first and then matches "llvmpipe".
        if (name.find(rasteriser) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
