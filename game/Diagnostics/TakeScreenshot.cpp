#include "game/Diagnostics/TakeScreenshot.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"
#include "game/Core/ControlBindings.h"

void TakeScreenshot::Update() {
    if (!Core::ControlBindings::Pressed(Core::Action::Screenshot)) {
        return;
    }
    engine::Log::Info("scr");
    // A float's general format, seven significant digits: the sums of frame steps behind the
    // game time read as the decimal times they stand for (0.66, not 0.65999997).
    engine::ScreenCapture::CaptureToFile(fmt::format("{:.7g}.jpg", engine::Time::time()));
}
