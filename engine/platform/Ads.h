#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/platform/AdSize.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/InterstitialAd.h"

namespace engine {

// The platform's ads client: banners and interstitials by ad unit identifier. The
// initialisation's callback arrives later, on the main thread, never inside the call. An ad that
// cannot be served simply does not appear. The app adds one to the engine as a system;
// components reach it through Current().
class Ads : public EngineSystem {
public:
    using InitializationCallback = std::function<void()>;

    virtual void Initialize(InitializationCallback onInitialized) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;

    // The current engine's client; a local one, whose interstitials nothing closes, when there
    // is no engine or it has none.
    static Ads& Current();
};

}  // namespace engine
