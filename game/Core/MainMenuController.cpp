/*
 * Runs the main menu on top of the preferences store, the ad service and the game services.
 * Creation fills the two switch labels from the stored values and puts up the banner; the start
 * then shows the signed-out controls and tries a sign-in unless the stored choice forbids it.
 * Button handlers flip a stored switch, open a services view, change the sign-in state or go
 * through Leave, which changes scene and destroys the banner. Sign-in answers arrive through a
 * callback, and ShowSignedIn turns them into enabled and disabled controls.
 */
#include "game/Core/MainMenuController.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/platform/Ads.h"
#include "engine/platform/FrameTelemetry.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Preferences.h"

namespace Core {

namespace {

constexpr int kTutorialScene = 1;
constexpr int kPlayScene = 2;

// The value under `key` that switches its choice off.
constexpr int kOff = 1;

std::string SwitchText(const char* format, bool off) {
    // The format is only known at run time, so fmt::runtime is needed to pass it where fmt expects
    // a compile-time string. "MUSIC {0}" with off true gives "MUSIC OFF".
    return fmt::format(fmt::runtime(format), off ? "OFF" : "ON");
}

}  // namespace

void MainMenuController::OnCreate() {
    engine::Preferences& preferences = engine::Preferences::Current();
    engine::Required(musicText, "musicText").text =
        SwitchText("MUSIC {0}", preferences.GetInt(musicPrefKey) == kOff);
    engine::Required(soundText, "soundText").text =
        SwitchText("SOUND {0}", preferences.GetInt(soundPrefKey) == kOff);
    engine::Ads& ads = engine::Ads::Current();
    ads.Initialize([] {});
    MainMenuBanner =
        ads.CreateBanner(BannerAdUnitId, engine::AdSize::Banner(), engine::AdPosition::Top);
    MainMenuBanner->LoadAd(engine::AdRequest{});
    MainMenuBanner->Show();
}

void MainMenuController::OnStart() {
    engine::FrameTelemetry::Current().Start();
    // The sign-in answer comes later, so the menu starts from the signed-out look and changes only
    // on success.
    ShowSignedIn(false);
    if (engine::Preferences::Current().GetInt(gpPrefKey) != kOff) {
        SignIn();
    }
}

void MainMenuController::StartHorizontal() {
    Leave(kPlayScene);
}

void MainMenuController::OnInstructionsClicked() {
    Leave(kTutorialScene);
}

void MainMenuController::Leave(int scene) {
    engine::Engine::Get().LoadScene(scene);
    engine::Required(MainMenuBanner, "MainMenuBanner").Destroy();
}

void MainMenuController::OnLeaderboardsClicked() {
    engine::GameServices::Current().ShowLeaderboardsView();
}

void MainMenuController::OnAchievementsClicked() {
    engine::GameServices::Current().ShowAchievementsView();
}

void MainMenuController::ToggleMusic() {
    Toggle(musicPrefKey, musicText, "MUSIC {0}");
}

void MainMenuController::ToggleSound() {
    Toggle(soundPrefKey, soundText, "SOUND {0}");
}

void MainMenuController::Toggle(const std::string& key, const engine::Ref<engine::Text>& label,
                                const char* format) {
    engine::Preferences& preferences = engine::Preferences::Current();
    int was = preferences.GetInt(key);
    // A stored 0 becomes 1 and the label says OFF; a stored 1 becomes 0 and the label says ON.
    preferences.SetInt(key, was == 0 ? kOff : 0);
    preferences.Save();
    engine::Required(label, key.c_str()).text = SwitchText(format, was == 0);
}

void MainMenuController::TooglePlayServices() {
    engine::GameServices& services = engine::GameServices::Current();
    if (services.IsSignedIn()) {
        // Remembering the sign-out keeps OnStart from signing the player in again the next time
        // the menu opens.
        RememberSignIn(gpPrefKey, false);
        services.SignOut();
        ShowSignedIn(false);
        return;
    }
    // The wish is stored before the answer is known; if the attempt fails, the callback in SignIn
    // overwrites it, so the next start does not try again.
    RememberSignIn(gpPrefKey, true);
    SignIn();
}

void MainMenuController::SignIn() {
    // The answer comes in a later frame, when the player may have left this menu: a failure is
    // remembered all the same, the controls are updated only while they exist.
    engine::Ref<MainMenuController> self(this);
    // The callback needs its own copy of the key, because gpPrefKey is gone once the menu is
    // destroyed. RememberSignIn is static for the same use.
    std::string key = gpPrefKey;
    engine::GameServices::Current().SignIn([self, key](bool success) {
        if (!success) {
            RememberSignIn(key, false);
        }
        if (MainMenuController* menu = self.tryGet()) {
            menu->ShowSignedIn(success);
        }
    });
}

void MainMenuController::RememberSignIn(const std::string& key, bool tryOnStart) {
    engine::Preferences& preferences = engine::Preferences::Current();
    // The stored sense is inverted: true is written as 0, which is also what a key never written
    // reads as, so a new player gets a sign-in attempt.
    preferences.SetInt(key, tryOnStart ? 0 : kOff);
    preferences.Save();
}

void MainMenuController::ShowSignedIn(bool signedIn) {
    engine::Required(LoggedOutImage, "LoggedOutImage").SetEnabled(!signedIn);
    engine::Required(LoggedInImage, "LoggedInImage").SetEnabled(signedIn);
    engine::Required(LeaderboardDisabledImage, "LeaderboardDisabledImage").SetEnabled(!signedIn);
    engine::Required(LeaderboardDisabledText, "LeaderboardDisabledText").SetEnabled(!signedIn);
    engine::Required(AchievementDisabledImage, "AchievementDisabledImage").SetEnabled(!signedIn);
    engine::Required(AchievementDisabledText, "AchievementDisabledText").SetEnabled(!signedIn);
    engine::Required(LeaderboardButton, "LeaderboardButton").interactable = signedIn;
    engine::Required(AchievementButton, "AchievementButton").interactable = signedIn;
}

}  // namespace Core
