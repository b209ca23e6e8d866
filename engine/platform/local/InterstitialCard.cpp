/*
 * Runs the interstitial on real time from Open() until it closes. Update() first decides on
 * closing, then rebuilds a card whose scene went, refreshes the hint and lets the shield hide the
 * input last, because CloseAsked() has to see that input before it is taken.
 */
#include "engine/platform/local/InterstitialCard.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/local/HouseAdArt.h"

namespace engine {

void InterstitialCard::Open(const HouseAd& ad) {
    ad_ = ad;
    open_ = true;
    openedAt_ = Time::realTimeAsDouble();
    // A finger already down when the card opens is claimed, so it does not count as the tap that
    // closes it.
    shield_.Claim();
    Build();
}

bool InterstitialCard::closable() const {
    return open_ && Time::realTimeAsDouble() - openedAt_ >= kClosableAfter - Time::kDueTolerance;
}

void InterstitialCard::Update() {
    // The frame that closes the card is still the card's: the key or touch that closed it must
    // not reach the game too.
    bool takesFrame = open_;
    if (open_) {
        double shown = Time::realTimeAsDouble() - openedAt_;
        if (shown >= kShownFor - Time::kDueTolerance || (closable() && CloseAsked())) {
            Close();
        } else if (!root_.exists()) {
            Build();
        }
    }
    if (open_ && closeHint_.exists()) {
        double wait = kClosableAfter - (Time::realTimeAsDouble() - openedAt_);
        // Rounded up, so 1.3 seconds left counts as 2.
        closeHint_->text = closable() ? "ESC, A TAP OR A GAMEPAD BUTTON CLOSES THIS"
                                      : fmt::format("YOU CAN CLOSE THIS IN {}", std::ceil(wait));
    }
    // Runs without a card too, so that a claimed finger stays hidden until it is lifted.
    shield_.Update(takesFrame);
}

void InterstitialCard::Build() {
    // Without an engine nothing is drawn, yet the card still counts as open and its time runs out.
    if (!Engine::HasCurrent()) {
        return;
    }
    house_ad_art::Card card = house_ad_art::BuildCard(ad_);
    root_ = &card.root;
    closeHint_ = &card.closeHint;
}

bool InterstitialCard::CloseAsked() const {
    return Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Enter) ||
           Input::GetGamepadButtonDown() || shield_.NewTouch();
}

void InterstitialCard::Close() {
    open_ = false;
    if (SceneObject* root = root_.tryGet()) {
        root->SetActive(false);
        Engine::Get().Destroy(*root);
    }
    root_ = nullptr;
    closeHint_ = nullptr;
}

}  // namespace engine
