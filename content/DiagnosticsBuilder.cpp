/*
 * Builds one overlay object with a canvas, two text readouts below it and the components that use
 * them. Each readout is made first and its address handed to the component that fills it, and the
 * toggle gets the canvas, which starts disabled.
 */
#include "content/DiagnosticsBuilder.h"

#include "content/Tuning.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Diagnostics/FPSDisplay.h"
#include "game/Diagnostics/LogReader.h"
#include "game/Diagnostics/OverlayToggle.h"
#include "game/Diagnostics/TakeScreenshot.h"

namespace content {

namespace {

// Makes the text on a child of its own, left-aligned and empty, and returns it so that the caller
// can hand it on.
engine::Text& Readout(engine::Scene& scene, engine::SceneObject& overlay, const char* name,
                      float fontSize, engine::Vec2 anchor, engine::Vec2 size,
                      engine::Vec3 position) {
    engine::SceneObject& host = scene.CreateObject(name, &overlay);
    auto& text = host.AddComponent<engine::Text>("", fontSize);
    text.anchor = anchor;
    text.size = size;
    text.alignment = engine::TextAlign::Left;
    text.color = tuning::kDiagnosticsColor;
    host.setLocalPosition(position);
    return text;
}

}  // namespace

void BuildDiagnostics(engine::Scene& scene) {
    engine::SceneObject& overlay = scene.CreateObject("DiagnosticsOverlay");
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.order = tuning::kDiagnosticsOrder;
    // Only the canvas component is disabled. Switching off the whole object would also stop the
    // toggle beside it, and nothing could then bring the overlay back.
    canvas.SetEnabled(false);
    overlay.AddComponent<FPSDisplay>().fpsText =
        &Readout(scene, overlay, "FpsText", tuning::kFpsFontSize, tuning::kFpsAnchor,
                 tuning::kFpsBoxSize, tuning::kFpsPosition);
    overlay.AddComponent<LogReader>().LogText =
        &Readout(scene, overlay, "LogText", tuning::kLogFontSize, tuning::kLogAnchor,
                 tuning::kLogBoxSize, tuning::kLogPosition);
    overlay.AddComponent<TakeScreenshot>();
    overlay.AddComponent<Diagnostics::OverlayToggle>().Overlay = &canvas;
}

}  // namespace content
