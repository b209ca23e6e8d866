/*
 * Draws a house banner in the current scene and tracks it through a reference that can go empty.
 * LoadAd must come before Show, which builds the drawing the first time and afterwards only
 * switches it back on. Destroy is final: later loads and shows do nothing.
 */
#include "engine/platform/local/LocalBanner.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/local/HouseAdArt.h"

namespace engine {

LocalBanner::LocalBanner(std::string adUnitId, AdSize size, AdPosition position, HouseAd ad)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position), ad_(std::move(ad)) {}

LocalBanner::~LocalBanner() {
    // A banner nobody holds any more is not seen either.
    RemoveDrawing();
}

void LocalBanner::LoadAd(const AdRequest&) {
    if (destroyed_) {
        return;
    }
    Log::Info(fmt::format("Ad request for banner unit '{}' ({}x{} at the {}): a house banner",
                          adUnitId_, size_.width, size_.height,
                          position_ == AdPosition::Top ? "top" : "bottom"));
    loaded_ = true;
}

void LocalBanner::Show() {
    if (destroyed_ || !loaded_ || !Engine::HasCurrent()) {
        return;
    }
    // A hidden banner is reused. If the drawing went with its scene, the reference is empty and a
    // fresh one is built below.
    if (SceneObject* drawing = drawing_.tryGet()) {
        drawing->SetActive(true);
        return;
    }
    drawing_ = &house_ad_art::BuildBanner(ad_, size_, position_);
}

void LocalBanner::Hide() {
    if (SceneObject* drawing = drawing_.tryGet()) {
        drawing->SetActive(false);
    }
}

void LocalBanner::Destroy() {
    destroyed_ = true;
    RemoveDrawing();
}

bool LocalBanner::shown() const {
    SceneObject* drawing = drawing_.tryGet();
    return drawing != nullptr && drawing->activeInHierarchy() && !drawing->isDestroyed();
}

void LocalBanner::RemoveDrawing() {
    SceneObject* drawing = drawing_.tryGet();
    // The banner can outlive the engine; then the drawing is only forgotten. Clearing the
    // reference also makes a second call, from the destructor after Destroy, harmless.
    if (drawing != nullptr && !drawing->isDestroyed() && Engine::HasCurrent()) {
        // Gone from this frame's picture already, not only from the next.
        drawing->SetActive(false);
        Engine::Get().Destroy(*drawing);
    }
    drawing_ = nullptr;
}

}  // namespace engine
