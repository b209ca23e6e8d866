/*
 * Runs one view at a time over the game. Request only stores the view to build; Update shows it on
 * its next call, then looks for a reason to close it and withholds input from the game. `claimed_`
 * carries finger ids from frame to frame, so a touch that began on the view or before it stays
 * hidden until lifted, even after Close.
 */
#include "engine/platform/local/ServiceOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

namespace engine {

void ServiceOverlay::Request(Build build, GameServices::ResultCallback onClosed, Pick pick) {
    if (shown_ || pending_ || !Engine::HasCurrent()) {
        answer_(std::move(onClosed), false);
        return;
    }
    pending_ = Pending{std::move(build), std::move(onClosed), std::move(pick)};
}

void ServiceOverlay::Update() {
    if (pending_) {
        Show(*pending_);
        pending_.reset();
    }
    // Noted before Close clears `shown_`, so the input that closes the view is also kept from the
    // game.
    bool takesFrame = shown_;
    if (shown_ && (!root_.exists() || CloseAsked())) {
        Close();
    }
    HoldClaimedTouches();
    if (takesFrame) {
        // Only touches not yet claimed are left here, the closing one among them; claiming them
        // hides them in later frames.
        for (const Touch& t : Input::touches()) {
            claimed_.insert(t.fingerId);
        }
        Input::TakeFrame();
    }
}

void ServiceOverlay::Show(Pending& pending) {
    root_ = &pending.build();
    onClosed_ = std::move(pending.onClosed);
    pick_ = std::move(pending.pick);
    shown_ = true;
    // Touches already down when the view appears did not touch it.
    for (const Touch& t : Input::touches()) {
        claimed_.insert(t.fingerId);
    }
    Engine::Get().SetFocus(false);
}

void ServiceOverlay::Close() {
    // A view whose scene went is already gone.
    if (SceneObject* root = root_.tryGet()) {
        root->SetActive(false);
        Engine::Get().Destroy(*root);
    }
    root_ = nullptr;
    shown_ = false;
    Engine::Get().SetFocus(true);
    answer_(std::move(onClosed_), true);
    onClosed_ = {};
    pick_ = {};
}

bool ServiceOverlay::CloseAsked() {
    if (Input::GetKeyDown(Key::Escape) || Input::GetGamepadButtonDown()) {
        return true;
    }
    for (const Touch& t : Input::touches()) {
        if (claimed_.count(t.fingerId) == 0) {
            if (pick_) {
                pick_(*root_, t);
            }
            return true;
        }
    }
    return false;
}

void ServiceOverlay::HoldClaimedTouches() {
    std::vector<Touch> kept;
    // Rebuilt from the fingers still down, so a lifted finger's id is forgotten and its next touch
    // counts as new.
    std::set<int> stillDown;
    for (const Touch& t : Input::touches()) {
        if (claimed_.count(t.fingerId) != 0) {
            stillDown.insert(t.fingerId);
        } else {
            kept.push_back(t);
        }
    }
    claimed_ = std::move(stillDown);
    Input::SetTouches(std::move(kept));
}

}  // namespace engine
