// The tutorial as its scene builds it: the menu's way in and out, the pages' buttons under the
// keys, the power-ups it drops onto the ship, and the lives they change.
#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/Upgrade.h"
#include "game/GUI/InstructionsGUIController.h"
#include "game/Tutorial/ControlsInstructions.h"
#include "game/Tutorial/PowerupInstructions.h"
#include "game/Tutorial/SkillshotInstructions.h"

namespace {

using engine::Key;

// Each test begins inside the running tutorial scene and looks its objects up by name, so the
// names used here must match the ones the scene gives them.
class TutorialSceneTest : public screen_test::ScreenFixture {
protected:
    // Two frames run before the test body, so the first page is shown and its button focused by
    // the time of the first check.
    TutorialSceneTest() {
        engine.LoadSceneNow(content::kTutorialScene);
        Frames(2);
    }
    bool Shown(const char* page) { return Named(page).activeSelf(); }
    engine::Button* Focused() { return The<engine::FocusNavigator>().focusedButton(); }
    // The button stays down for one frame, then is released and the input moved on with BeginFrame
    // before a second frame runs. That keeps two taps in a row separate presses and gives a page
    // change a frame to take effect before the test looks.
    void TapPad(engine::GamepadButton button) {
        engine::Input::PressGamepadButton(button);
        Frames(1);
        engine::Input::ReleaseGamepadButton(button);
        engine::Input::BeginFrame();
        Frames(1);
    }
    int UpgradesFalling() {
        int n = 0;
        // An upgrade counts only while its object and all its parents are active, so hiding it
        // lowers the number as much as removing it does. The condition is added as 0 or 1.
        for (const auto& object : engine.scene().objects()) {
            n += object->GetComponent<Core::Upgrade>() != nullptr && object->activeInHierarchy();
        }
        return n;
    }
};

TEST_F(TutorialSceneTest, TheMenusTutorialButtonOpensTheControlsPageAndMenuReturns) {
    // This replaces the tutorial the fixture has loaded, so the way in goes through the menu's own
    // button.
    engine.LoadSceneNow(content::kMainMenuScene);
    Frames(1);
    ButtonNamed("TutorialButton").Press();
    Frames(2);
    ASSERT_EQ(engine.scene().index(), content::kTutorialScene);
    EXPECT_TRUE(Shown("ControlsPage"));
    EXPECT_FALSE(Shown("PowerupsPage"));
    EXPECT_FALSE(Shown("SkillshotsPage"));
    EXPECT_EQ(The<GUI::InstructionsGUIController>().LivesText->text, "LIVES: 3");
    ButtonNamed("MenuButton").Press();
    Frames(1);
    EXPECT_EQ(engine.scene().index(), content::kMainMenuScene);
}

// Enter presses the focused button, the arrows move the focus; the forward button that comes
// with a page holds the focus, and a button without a caption is passed over.
TEST_F(TutorialSceneTest, TheKeysPageForwardToTheSkillEventsBackAndToTheMenu) {
    EXPECT_EQ(Focused(), &ButtonNamed("NextButton"));
    EXPECT_FALSE(ButtonNamed("PrevButton").isActiveAndEnabled()) << "page 1 has no way back";
    Tap(Key::Enter);
    Frames(1);
    ASSERT_TRUE(Shown("PowerupsPage"));
    EXPECT_FALSE(ButtonNamed("NextButton").isActiveAndEnabled());
    EXPECT_EQ(Focused(), &ButtonNamed("SkillsButton"));
    Tap(Key::Enter);
    Frames(1);
    ASSERT_TRUE(Shown("SkillshotsPage"));
    EXPECT_EQ(Focused(), &ButtonNamed("PrevButton"));
    Tap(Key::Enter);
    Frames(1);
    ASSERT_TRUE(Shown("PowerupsPage"));
    Tap(Key::Left);
    EXPECT_EQ(Focused(), &ButtonNamed("MenuButton"));
    Tap(Key::Enter);
    Frames(1);
    EXPECT_EQ(engine.scene().index(), content::kMainMenuScene);
}

TEST_F(TutorialSceneTest, TheGamepadPagesForwardAndBacksOutToTheMenu) {
    using engine::GamepadButton;
    TapPad(GamepadButton::A);
    ASSERT_TRUE(Shown("PowerupsPage"));
    TapPad(GamepadButton::DpadRight);
    EXPECT_EQ(Focused(), &ButtonNamed("PrevButton"));
    TapPad(GamepadButton::A);
    ASSERT_TRUE(Shown("ControlsPage"));
    // B leaves for the menu without the focus having been moved to the menu button first.
    TapPad(GamepadButton::B);
    EXPECT_EQ(engine.scene().index(), content::kMainMenuScene);
}

// The drops come one attempt interval after their spawner is switched on, however long it
// stood off: the extra life falls onto the waiting ship, rapid fire onto it at its right limit.
TEST_F(TutorialSceneTest, ThePowerupPageDropsALifeAndRapidFireOntoTheShip) {
    ButtonNamed("NextButton").Press();
    // The spawner counts from the opening of the page. No upgrade in the first 2 s and one within
    // the next second puts the first drop between 2 and 3 s.
    RunFor(2);
    EXPECT_EQ(UpgradesFalling(), 0) << "the first drop waits a whole interval";
    RunUntil([&] { return UpgradesFalling() == 1; }, 1, "the extra life dropping");
    auto& health = *Named("SpaceShip").GetComponent<Core::HealthComponent>();
    auto& gui = The<GUI::InstructionsGUIController>();
    // The scene starts at 3 lives, so one caught extra life makes 4.
    RunUntil([&] { return health.CurrentHealth() == 4; }, 3, "the ship catching the life");
    EXPECT_EQ(gui.LivesText->text, "LIVES: 4");
    EXPECT_NE(engine.scene().Find("SkillshotText(Clone)"), nullptr) << "its label floats";
    EXPECT_FALSE(Named("HealthSpawner").activeSelf());
    RunUntil([&] { return Named("RapidFireSpawner").activeSelf(); }, 2, "rapid fire's turn");
    // The page has been open for more than 2 s by now. Had this spawner counted that time too, its
    // upgrade would drop at once and the zero below would fail.
    RunFor(2);
    EXPECT_EQ(UpgradesFalling(), 0) << "its clock started when it was switched on";
    RunUntil([&] { return UpgradesFalling() == 1; }, 1, "rapid fire dropping");
    RunUntil([&] { return !Named("RapidFireSpawner").activeSelf(); }, 5, "rapid fire ending");
    RunUntil([&] { return Named("HealthSpawner").activeSelf(); }, 4, "the next cycle");
    EXPECT_EQ(gui.LivesText->text, "LIVES: 3") << "the cycle puts the ship's health back";
}

TEST_F(TutorialSceneTest, LeavingThePowerupPageTakesItsFallingPowerupsWithIt) {
    ButtonNamed("NextButton").Press();
    // The wait ends as soon as the upgrade appears, so the page is left while it is still in the
    // air.
    RunUntil([&] { return UpgradesFalling() == 1; }, 3, "the extra life dropping");
    ButtonNamed("PrevButton").Press();
    Frames(1);
    EXPECT_EQ(UpgradesFalling(), 0);
    EXPECT_TRUE(Shown("ControlsPage"));
}

TEST_F(TutorialSceneTest, TheSkillPageBringsAWaveWhoseKillsFloatTheirSkillEvents) {
    ButtonNamed("NextButton").Press();
    ButtonNamed("SkillsButton").Press();
    Frames(1);
    engine::SceneObject& formation = Named("Formation");
    RunUntil([&] { return formation.children().size() > 0; }, 1, "the wave appearing");
    // The size is taken when the wave appears, as the baseline that the last check compares with.
    std::size_t wave = formation.children().size();
    engine::SceneObject* label = nullptr;
    // The condition stores what it finds, so the label read below is the one that ended the wait
    // and not the result of a second search.
    RunUntil([&] { return (label = engine.scene().Find("SkillshotText(Clone)")) != nullptr; }, 8,
             "a kill's label");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetComponent<engine::Text>()->text.find(" +"), std::string::npos)
        << "label and points";
    RunFor(1);
    EXPECT_LT(formation.children().size(), wave) << "the fast fire kills aliens";
}

}  // namespace
