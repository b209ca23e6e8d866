#include "game/Diagnostics/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/core/Required.h"
#include "engine/core/Time.h"

void FPSDisplay::Update() {
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kNewestWeight;
    engine::Required(fpsText, "fpsText").text =
        fmt::format("v3 {:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}
