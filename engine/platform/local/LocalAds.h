#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Ads.h"
#include "engine/platform/local/HouseAd.h"
#include "engine/platform/local/InterstitialCard.h"

namespace engine {

// Ads of our own for a machine with no ad network: every slot is filled with a house ad of the
// game, drawn by the game itself, and no request leaves the machine. Each request is written to
// the log. Add it to the engine after the window and the game services, so that its card sees
// the frame's input before the game does.
class LocalAds : public Ads {
public:
    explicit LocalAds(HouseAd ad = {});

    void Initialize(InitializationCallback onInitialized) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

    const InterstitialCard& card() const { return card_; }
    bool interstitialShown() const { return card_.open(); }

    // Initialisation answers, then the card.
    void BeginFrame() override;

private:
    HouseAd ad_;
    std::vector<InitializationCallback> answers_;
    InterstitialCard card_;
};

}  // namespace engine
