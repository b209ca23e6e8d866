#pragma once

#include <functional>
#include <string>

#include "engine/platform/InterstitialAd.h"

namespace engine {

// An interstitial slot filled with our house card. Showing hands the card to the ads client,
// which keeps it up however long the slot itself lives.
class LocalInterstitial : public InterstitialAd {
public:
    using Present = std::function<void()>;

    LocalInterstitial(std::string adUnitId, Present present);

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    void Destroy() override;

    const std::string& adUnitId() const { return adUnitId_; }

private:
    std::string adUnitId_;
    Present present_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
