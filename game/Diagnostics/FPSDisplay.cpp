#include "game/Diagnostics/FPSDisplay.h"

#include <fmt/format.h>

#include <iterator>
#include <string>

#include "engine/core/Required.h"
#include "engine/core/Time.h"

void FPSDisplay::Update() {
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kNewestWeight;
    // Written into the text's own room, which a read-out every frame keeps reusing.
    std::string& text = engine::Required(fpsText, "fpsText").text;
    text.clear();
    fmt::format_to(std::back_inserter(text), "v3 {:.1f} ms ({:.0f} fps)", deltaTime * 1000,
                   1 / deltaTime);
}
