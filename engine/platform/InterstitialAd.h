#pragma once

#include "engine/platform/AdRequest.h"

namespace engine {

// A full-screen ad of the ads client, shown over the game when asked once it has loaded. Each
// load serves one showing; the ad closes when the player closes it or its time is up, and the
// game goes on under it meanwhile.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Does nothing unless loaded.
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

}  // namespace engine
