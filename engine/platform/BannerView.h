#pragma once

#include "engine/platform/AdRequest.h"

namespace engine {

// A banner of the ads client. It is shown once an ad was loaded into it and Show() was asked;
// after Destroy() it is gone from the screen for good and every further call does nothing.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool destroyed() const = 0;
};

}  // namespace engine
