/*
 * Tracks whether an interstitial slot is loaded and, when shown, calls the function it was given.
 */
#include "engine/platform/local/LocalInterstitial.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

LocalInterstitial::LocalInterstitial(std::string adUnitId, Present present)
    : adUnitId_(std::move(adUnitId)), present_(std::move(present)) {}

void LocalInterstitial::LoadAd(const AdRequest&) {
    if (destroyed_) {
        return;
    }
    Log::Info(fmt::format("Ad request for interstitial unit '{}': a house card", adUnitId_));
    loaded_ = true;
}

void LocalInterstitial::Show() {
    // No destroyed check is needed: Destroy clears loaded_ and LoadAd refuses to set it again.
    if (!loaded_) {
        return;
    }
    // One load, one showing.
    loaded_ = false;
    present_();
}

void LocalInterstitial::Destroy() {
    destroyed_ = true;
    loaded_ = false;
}

}  // namespace engine
