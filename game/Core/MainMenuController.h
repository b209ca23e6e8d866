#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/BannerView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/PreferenceKeys.h"

namespace Core {

// The main menu: start a game or the tutorial, switch music and sound, sign in to or out of
// the game services and open their views. It shows a banner while open and starts the
// frame-timing telemetry. Its operations are bound to the menu's buttons.
class MainMenuController : public engine::Component {
public:
    engine::Ref<engine::Text> musicText;
    engine::Ref<engine::Text> soundText;
    engine::Ref<engine::Image> LoggedInImage;
    engine::Ref<engine::Image> LoggedOutImage;
    engine::Ref<engine::Text> LeaderboardDisabledText;
    engine::Ref<engine::Text> AchievementDisabledText;
    engine::Ref<engine::Image> LeaderboardDisabledImage;
    engine::Ref<engine::Image> AchievementDisabledImage;
    engine::Ref<engine::Button> LeaderboardButton;
    engine::Ref<engine::Button> AchievementButton;
    // The banner's ad unit identifier, a setting.
    std::string BannerAdUnitId;

    void StartHorizontal();
    void OnInstructionsClicked();
    void OnLeaderboardsClicked();
    void OnAchievementsClicked();
    void ToggleMusic();
    void ToggleSound();
    void TooglePlayServices();

    const std::shared_ptr<engine::BannerView>& Banner() const { return MainMenuBanner; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Leave(int scene);
    // Flips the switch under `key` and names its new state on `label`.
    static void Toggle(const std::string& key, const engine::Ref<engine::Text>& label,
                       const char* format);
    void SignIn();
    void ShowSignedIn(bool signedIn);
    static void RememberSignIn(const std::string& key, bool tryOnStart);

    std::string musicPrefKey = PreferenceKeys::Music;
    std::string soundPrefKey = PreferenceKeys::Sound;
    std::string gpPrefKey = PreferenceKeys::GooglePlay;
    std::shared_ptr<engine::BannerView> MainMenuBanner;
};

}  // namespace Core
