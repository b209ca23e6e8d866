/*
 * Lays out the main menu on one canvas in two columns of buttons and binds each click to the
 * component that answers it. Small helpers place buttons by column and row and hang badges,
 * under-lines and labels on them as children; the menu controller receives pointers to the parts
 * it has to update. The focus list is filled before the controls page is built, and the page then
 * collects the same buttons as its menu items. Cues and music come last, the cues working from the
 * finished focus navigator.
 */
#include "content/MainMenuScene.h"

#include "content/AdSettings.h"
#include "content/ControlsPageBuilder.h"
#include "content/EffectsBuilder.h"
#include "content/GameAssets.h"
#include "content/MusicBuilder.h"
#include "content/ScreenTuning.h"
#include "content/Tuning.h"
#include "content/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "game/Core/DifficultySwitch.h"
#include "game/Core/MainMenuController.h"
#include "game/Core/SettingsReader.h"

namespace content {

namespace {

using engine::SceneObject;
using Menu = Core::MainMenuController;
namespace s = screen;

// Places a cell of the menu grid around the canvas centre. Row 0 lies at kFirstRowY and each
// further row one kRowStep lower, so row 3 sits at kFirstRowY minus three steps.
UiPlace Row(float column, int row) {
    return {{0.5f, 0.5f},
            {column, s::kFirstRowY - s::kRowStep * static_cast<float>(row), 0},
            s::kMenuButtonSize};
}

// A picture at the left end of a button.
engine::Image& Badge(engine::Scene& scene, engine::Button& button, const char* name,
                     const char* texture) {
    // Measured from the button's centre: half the width to the left reaches the edge, and the
    // inset brings the badge back inside.
    float x = -s::kMenuButtonSize.x / 2 + s::kBadgeInset;
    return AddImage(scene, button.sceneObject(), name, texture,
                    {{0.5f, 0.5f}, {x, 0, 0}, s::kBadgeSize});
}

// A line under a button, said while it is unavailable.
engine::Text& UnderLine(engine::Scene& scene, engine::Button& button, const char* name,
                        const char* text) {
    return AddText(scene, button.sceneObject(), name, text, s::kDisabledFontSize,
                   {{0.5f, 0.5f}, {0, -s::kDisabledTextDrop, 0}, {s::kMenuButtonSize.x, 20}},
                   s::kDim);
}

// A button whose label is a text of its own, which the menu rewrites.
engine::Button& Switch(engine::Scene& scene, SceneObject& canvas, const char* name,
                       const UiPlace& place, engine::Text*& label) {
    // The button's own caption stays empty, or it would show together with the separate label. The
    // label goes back through the reference, so the caller can hand it to whichever component
    // rewrites it.
    engine::Button& button = AddButton(scene, canvas, name, "", s::kMenuFontSize, place);
    label = &AddText(scene, button.sceneObject(), "Label", "", s::kMenuFontSize,
                     {{0.5f, 0.5f}, {}, place.size}, {1, 1, 1, 1});
    return button;
}

void BuildTitle(engine::Scene& scene, SceneObject& canvas) {
    AddText(scene, canvas, "Title", "LAST LINE", s::kTitleFontSize,
            {{0.5f, 0.5f}, s::kTitlePosition, {900, 130}}, s::kGold);
    AddText(scene, canvas, "Tagline", "THEY MARCH. YOU HOLD.", s::kTaglineFontSize,
            {{0.5f, 0.5f}, s::kTaglinePosition, {900, 34}}, s::kText);
    AddImage(scene, canvas, "Glider", "alien_glider", {{0.5f, 0.5f}, {-470, 200, 0}, {96, 72}},
             tuning::kGliderColor);
    AddImage(scene, canvas, "Watcher", "alien_watcher", {{0.5f, 0.5f}, {470, 200, 0}, {96, 72}},
             tuning::kWatcherColor);
    AddText(scene, canvas, "Controls",
            "ARROWS OR D-PAD CHOOSE  /  ENTER OR A PRESSES  /  ESC OR B QUITS",
            s::kControlsHintFontSize, {s::kBottom, s::kControlsHintPosition, {1100, 24}}, s::kDim);
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    const GameAssets& assets = GameAssets::Get();
    scene.Use(assets.gameSettings);
    scene.CreateObject("Settings").AddComponent<Core::SettingsReader>(assets.gameSettings);

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildTitle(scene, canvas);
    auto& menu = canvas.AddComponent<Menu>();
    menu.BannerAdUnitId = AdUnitIds::banner;

    engine::Button& start =
        AddButton(scene, canvas, "StartButton", "START", s::kMenuFontSize, Row(s::kLeftColumnX, 0));
    start.onClick.Add(&menu, &Menu::StartHorizontal);
    engine::Button& tutorial = AddButton(scene, canvas, "TutorialButton", "TUTORIAL",
                                         s::kMenuFontSize, Row(s::kLeftColumnX, 1));
    tutorial.onClick.Add(&menu, &Menu::OnInstructionsClicked);
    // Filled in by Switch through its last argument; the menu gets it only after that.
    engine::Text* musicText = nullptr;
    engine::Button& music =
        Switch(scene, canvas, "MusicButton", Row(s::kLeftColumnX, 2), musicText);
    music.onClick.Add(&menu, &Menu::ToggleMusic);
    menu.musicText = musicText;
    engine::Text* soundText = nullptr;
    engine::Button& sound =
        Switch(scene, canvas, "SoundButton", Row(s::kLeftColumnX, 3), soundText);
    sound.onClick.Add(&menu, &Menu::ToggleSound);
    menu.soundText = soundText;

    engine::Button& services = AddButton(scene, canvas, "ServicesButton", "GAME SERVICES",
                                         s::kMenuFontSize, Row(s::kRightColumnX, 0));
    services.onClick.Add(&menu, &Menu::TooglePlayServices);
    // Both badges lie on the same spot, since only one sign-in state holds at a time.
    menu.LoggedInImage = &Badge(scene, services, "LoggedInImage", "services_signed_in");
    menu.LoggedOutImage = &Badge(scene, services, "LoggedOutImage", "services_signed_out");
    engine::Button& leaderboard = AddButton(scene, canvas, "LeaderboardButton", "LEADERBOARD",
                                            s::kMenuFontSize, Row(s::kRightColumnX, 1));
    leaderboard.onClick.Add(&menu, &Menu::OnLeaderboardsClicked);
    menu.LeaderboardButton = &leaderboard;
    menu.LeaderboardDisabledImage = &Badge(scene, leaderboard, "LeaderboardDisabledImage", "lock");
    menu.LeaderboardDisabledText = &UnderLine(scene, leaderboard, "LeaderboardDisabledText",
                                              "SIGN IN TO SEE THE BEST DEFENDERS");
    engine::Button& achievements = AddButton(scene, canvas, "AchievementButton", "ACHIEVEMENTS",
                                             s::kMenuFontSize, Row(s::kRightColumnX, 2));
    achievements.onClick.Add(&menu, &Menu::OnAchievementsClicked);
    menu.AchievementButton = &achievements;
    menu.AchievementDisabledImage = &Badge(scene, achievements, "AchievementDisabledImage", "lock");
    menu.AchievementDisabledText =
        &UnderLine(scene, achievements, "AchievementDisabledText", "SIGN IN TO SEE YOUR AWARDS");

    engine::Text* levelText = nullptr;
    engine::Button& level =
        Switch(scene, canvas, "DifficultyButton", Row(s::kRightColumnX, 3), levelText);
    // The level button has a component of its own instead of a handler on the menu; it sits on the
    // button's object and is given the label to rewrite.
    auto& levelSwitch = level.sceneObject().AddComponent<Core::DifficultySwitch>();
    levelSwitch.label = levelText;
    level.onClick.Add(&levelSwitch, &Core::DifficultySwitch::Cycle);
    engine::Button& controls = AddButton(scene, canvas, "ControlsButton", "CONTROLS",
                                         s::kMenuFontSize, Row(s::kLeftColumnX, 4));

    auto& focus = canvas.AddComponent<engine::FocusNavigator>();
    // Left column first, top to bottom, then the right one; the controls button is made last but
    // stands fifth here, at the foot of its column.
    focus.Buttons = {&start,    &tutorial,    &music,        &sound, &controls,
                     &services, &leaderboard, &achievements, &level};
    GUI::ControlsPage& page = BuildControlsPage(scene, canvas, focus);
    // The page needs the objects rather than the buttons, so each is unwrapped from the focus
    // list, which must be complete by now.
    for (const auto& item : focus.Buttons) {
        page.MenuItems.emplace_back(&item->sceneObject());
    }
    // This is the hint line at the bottom, found by the name BuildTitle gave it; the button is
    // called ControlsButton. Renaming the line would make the lookup miss.
    page.MenuItems.emplace_back(scene.Find("Controls"));
    controls.onClick.Add(&page, &GUI::ControlsPage::Open);
    // Two columns need sideways movement, which the play screen does without because those keys
    // steer the ship.
    focus.SideKeysMove = true;
    // On the menu, backing out leaves the game, as the phone's back key does.
    focus.onBack.Add(&focus, [] { engine::Engine::Get().Quit(); });
    BuildMenuCues(scene, focus);
    BuildMusic(scene);
}

}  // namespace content
