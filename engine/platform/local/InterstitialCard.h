#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/local/HouseAd.h"
#include "engine/platform/local/InputShield.h"
#include "engine/ui/Text.h"

namespace engine {

// Our interstitial on the screen: a card over everything that takes the player's input, can be
// closed once it has stood kClosableAfter seconds of real time and closes by itself after
// kShownFor. It stays up across scene loads: a scene that goes takes the card's objects with
// it, and the card builds them again in the scene that comes.
class InterstitialCard {
public:
    static constexpr double kClosableAfter = 2.0;
    static constexpr double kShownFor = 5.0;

    void Open(const HouseAd& ad);
    bool open() const { return open_; }
    bool closable() const;

    // Once per frame, after the platform's input for it was read.
    void Update();

private:
    void Build();
    bool CloseAsked() const;
    void Close();

    HouseAd ad_;
    bool open_ = false;
    double openedAt_ = 0;
    Ref<SceneObject> root_;
    Ref<Text> closeHint_;
    InputShield shield_;
};

}  // namespace engine
