/*
 * Fills ad slots with the game's house ad instead of asking a network. Banners get a copy of the
 * ad and draw it themselves, while interstitials call back into the one card kept here.
 * Initialisation callbacks queue until the next BeginFrame, which runs them before updating the
 * card.
 */
#include "engine/platform/local/LocalAds.h"

#include "engine/core/Guard.h"
#include "engine/platform/local/LocalBanner.h"
#include "engine/platform/local/LocalInterstitial.h"

namespace engine {

LocalAds::LocalAds(HouseAd ad) : ad_(std::move(ad)) {}

void LocalAds::Initialize(InitializationCallback onInitialized) {
    if (onInitialized) {
        answers_.push_back(std::move(onInitialized));
    }
}

std::shared_ptr<BannerView> LocalAds::CreateBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) {
    return std::make_shared<LocalBanner>(adUnitId, size, position, ad_);
}

std::shared_ptr<InterstitialAd> LocalAds::CreateInterstitial(const std::string& adUnitId) {
    // The slot holds a pointer to this object, so this client must outlive every interstitial that
    // may still be shown.
    return std::make_shared<LocalInterstitial>(adUnitId, [this] { card_.Open(ad_); });
}

void LocalAds::BeginFrame() {
    // Initialisations asked for while these run wait for the next frame.
    auto due = std::move(answers_);
    answers_.clear();
    for (auto& answer : due) {
        Guarded(nullptr, "An ads initialisation answer", [&] { answer(); });
    }
    card_.Update();
}

}  // namespace engine
