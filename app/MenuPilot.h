#pragma once

#include <functional>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/local/LocalAds.h"

namespace app {

// Plays whole games through the screens with the keys, as a player would: on the menu it
// presses Enter on the focused start button, in a game it waits for the game over and presses
// Enter on the restart button, which takes the focus when it appears, and it waits out the
// interstitial in between. A game paused by a lost focus is resumed the same way. After
// `games` games it quits from the menu. Add it to the engine after the input sources and the
// ads, so that its keys reach the game and it sees the interstitial.
class MenuPilot : public engine::EngineSystem {
public:
    using GameEnded = std::function<void(int game)>;
    // How long it looks at a screen before pressing, in seconds of real time.
    static constexpr double kThinkSeconds = 0.5;

    MenuPilot(int games, const engine::LocalAds& ads, GameEnded onGameEnded);

    int gamesPlayed() const { return gamesPlayed_; }

    void BeginFrame() override;

private:
    void OnMenu();
    void InGame();
    // Enter, down for this frame.
    void Press();
    bool Thought() const;
    void Look();

    int games_;
    const engine::LocalAds& ads_;
    GameEnded onGameEnded_;
    int gamesPlayed_ = 0;
    bool keyDown_ = false;
    bool gameEnded_ = false;
    // The screen looked at, by an object of its scene, and since when.
    engine::Ref<engine::SceneObject> screen_;
    double lookingSince_ = 0;
};

}  // namespace app
