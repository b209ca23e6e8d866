#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdSize.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/local/HouseAd.h"

namespace engine {

// A banner slot filled with our house banner. Its drawing belongs to the scene in which it was
// shown and goes with that scene.
class LocalBanner : public BannerView {
public:
    LocalBanner(std::string adUnitId, AdSize size, AdPosition position, HouseAd ad);
    ~LocalBanner() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool destroyed() const override { return destroyed_; }

    bool loaded() const { return loaded_; }
    // Whether it stands on the screen now.
    bool shown() const;
    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    void RemoveDrawing();

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    HouseAd ad_;
    bool loaded_ = false;
    bool destroyed_ = false;
    Ref<SceneObject> drawing_;
};

}  // namespace engine
