// The menu's controls page as a player uses it: a rebinding through the page, a double binding
// refused, the reset, and bindings that are still there when the game is started again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/ServiceCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/LocalFrameTelemetry.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Core/ControlBindings.h"
#include "game/Core/Difficulty.h"
#include "game/Core/DifficultySwitch.h"
#include "game/GUI/ControlsPage.h"
#include "game/GUI/GUIController.h"

namespace {

using Core::Action;
using Core::ControlBindings;
using engine::Input;
using engine::Key;

// One run of the game over the saved data in `path`: the engine and the systems the menu and the
// play scene use.
class GameRun {
public:
    // Input is static and outlives a run, so it is cleared before the engine sees it. The
    // preferences, the game services and the telemetry share the one store opened here; a second
    // GameRun on the same path therefore finds what the first one saved.
    explicit GameRun(const std::string& path) {
        Input::Reset();
        auto data = engine::SavedData::Open(path);
        engine.AddSystem(std::make_unique<engine::LocalPreferences>(data));
        engine.AddSystem(
            std::make_unique<engine::LocalGameServices>(data, content::GameServiceCatalog()));
        engine.AddSystem(std::make_unique<engine::LocalAds>());
        engine.AddSystem(std::make_unique<engine::LocalFrameTelemetry>(data));
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
        content::RegisterScenes(engine, {});
    }
    ~GameRun() {
        // The engine is shut down first, so that errors logged while the scene is torn down are
        // still counted. Input and the time scale are static and are put back afterwards, because
        // a test may end with the game paused or a key down.
        engine.Shutdown();
        EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore_) << "an error was logged: a hook threw";
        Input::Reset();
        engine::Time::setTimeScale(1);
    }

    // A frame is a fiftieth of a second, so 50 of them make one second of game time at normal
    // speed.
    void Frames(int n) { engine.RunFrames(n, 0.02f); }
    // A key down for one frame, as a player taps it.
    void Tap(Key key) {
        // The key goes down before the frame, so that frame sees the press. After the release the
        // input is moved on by hand, so that a following tap starts in an input frame of its own.
        Input::PressKey(key);
        Frames(1);
        Input::ReleaseKey(key);
        Input::BeginFrame();
    }
    void TapButton(engine::GamepadButton button) {
        Input::PressGamepadButton(button);
        Frames(1);
        Input::ReleaseGamepadButton(button);
        Input::BeginFrame();
    }
    // Throws when the object or its component is missing, so the test fails with the name instead
    // of following a null pointer. Objects that are switched off are found as well, which the page
    // tests need for the menu's hidden buttons.
    template <class T>
    T& Named(const std::string& name) {
        engine::SceneObject* object = engine.scene().Find(name);
        if (object == nullptr || object->GetComponent<T>() == nullptr) {
            throw std::runtime_error("the scene has no " + name);
        }
        return *object->GetComponent<T>();
    }
    // Gives the first match in the scene's order and does not look for a second, so it suits
    // components the scene has one of.
    template <class T>
    T& The() {
        for (const auto& object : engine.scene().objects()) {
            if (T* found = object->template GetComponent<T>()) {
                return *found;
            }
        }
        throw std::runtime_error("the scene has none of them");
    }
    engine::Button& Cell(const std::string& name) { return Named<engine::Button>(name); }
    std::string Message() { return Named<engine::Text>("Message").text; }

    // The menu with its controls page open.
    void OpenControls() {
        // One frame runs between the load and the press, so the menu has started before its button
        // is used, and another lets the page settle. The button is pressed directly, without
        // moving the focus to it.
        engine.LoadSceneNow(content::kMainMenuScene);
        Frames(1);
        Cell("ControlsButton").Press();
        Frames(1);
    }
    // Presses a cell of the page, then answers its wait with `key`.
    void Rebind(const std::string& cell, Key key) {
        // The frame in between keeps the press on the cell apart from the key that answers it. The
        // cell has to be one that waits for a key; a cell for a gamepad button takes the key as
        // the end of its wait and binds nothing.
        Cell(cell).Press();
        Frames(1);
        Tap(key);
    }

    engine::Engine engine;

private:
    // Initialised after the engine member and before the constructor's body, so errors from adding
    // the systems count against this run while those of earlier tests do not. The log's count is
    // shared by the whole process, which is why the destructor compares with this value and not
    // with zero.
    int errorsBefore_ = engine::Log::ErrorCount();
};

// Each test gets a folder of its own, so bindings saved by one never reach another. Within a test
// path() names the same file at every call, which is what lets a second GameRun stand for starting
// the game again.
class ControlsPageTest : public testing::Test {
protected:
    std::string path() const { return folder.File("saved.db"); }

    platform_test::TempFolder folder;
};

TEST_F(ControlsPageTest, APageListsEveryActionWithItsDefaultKeysAndButtons) {
    GameRun run(path());
    run.OpenControls();
    EXPECT_TRUE(run.engine.scene().Find("ControlsPage")->activeInHierarchy());
    EXPECT_FALSE(run.engine.scene().Find("StartButton")->activeInHierarchy())
        << "the menu's buttons are put away under the page";
    // A cell is named after its action in capitals followed by Key or Button. An action with two
    // default keys shows both, joined by a slash.
    EXPECT_EQ(run.Cell("LEFTKey").label, "LEFT / A");
    EXPECT_EQ(run.Cell("LEFTButton").label, "D-PAD LEFT");
    EXPECT_EQ(run.Cell("PAUSEKey").label, "ESC");
    EXPECT_EQ(run.Cell("PAUSEButton").label, "START");
    EXPECT_EQ(run.Cell("SCREENSHOTKey").label, "P");
    EXPECT_EQ(run.Cell("DIAGNOSTICSKey").label, "F3");
    EXPECT_EQ(run.Cell("FULLSCREENKey").label, "F11");
    // An action without a default gamepad button shows a dash instead of an empty cell.
    EXPECT_EQ(run.Cell("FULLSCREENButton").label, "-");
}

TEST_F(ControlsPageTest, ARebindingMadeOnThePageIsKeptWhenTheGameStartsAgain) {
    {
        // The inner block ends the first run, engine shutdown included, before the second opens
        // the same file.
        GameRun run(path());
        run.OpenControls();
        run.Rebind("PAUSEKey", Key::Q);
        EXPECT_EQ(run.Cell("PAUSEKey").label, "Q");
        EXPECT_EQ(run.Message(), "PAUSE IS BOUND");
        // A gamepad cell is answered by a gamepad button, so Rebind, which taps a key, cannot be
        // used here.
        run.Cell("SCREENSHOTButton").Press();
        run.Frames(1);
        run.TapButton(engine::GamepadButton::Y);
        EXPECT_EQ(run.Cell("SCREENSHOTButton").label, "Y");
        // Escape answered nothing: the page is still open, the pause key is Q.
        EXPECT_TRUE(run.engine.scene().Find("ControlsPage")->activeInHierarchy());
    }
    GameRun again(path());
    // Read before this run has loaded a scene, so no page has had a chance to set the bindings.
    // The whole list of keys is compared: Q has replaced Escape and was not added beside it.
    EXPECT_EQ(ControlBindings::Of(Action::Pause).keys, std::vector<Key>{Key::Q});
    EXPECT_EQ(ControlBindings::Of(Action::Screenshot).button, engine::GamepadButton::Y);
    // The game pauses on Q now, and no longer on Escape.
    again.engine.LoadSceneNow(content::kPlayScene);
    again.Frames(2);
    auto& screen = again.The<GUI::GUIController>();
    // Escape is tried first, while the game is running, so a pause it caused would show at once
    // and could not be mistaken for the one Q makes.
    again.Tap(Key::Escape);
    EXPECT_FALSE(screen.IsPaused());
    again.Tap(Key::Q);
    EXPECT_TRUE(screen.IsPaused());
}

TEST_F(ControlsPageTest, AKeyOrButtonAnotherActionHasIsRefusedAndNothingChanges) {
    GameRun run(path());
    run.OpenControls();
    run.Rebind("SCREENSHOTKey", Key::F3);
    EXPECT_EQ(run.Message(), "F3 IS ALREADY DIAGNOSTICS");
    EXPECT_EQ(run.Cell("SCREENSHOTKey").label, "P");
    // Compares the whole binding, keys and button together, so a refusal that had cleared or half
    // changed it would show.
    EXPECT_EQ(ControlBindings::Of(Action::Screenshot),
              ControlBindings::Default(Action::Screenshot));
    // The refused key went to no one else: the diagnostics overlay did not open on it.
    EXPECT_FALSE(run.Named<engine::Canvas>("DiagnosticsOverlay").enabled());
    // A is the second of LEFT's two keys, so this shows that a clash is looked for among all of an
    // action's keys and not just the first.
    run.Rebind("PAUSEKey", Key::A);
    EXPECT_EQ(run.Message(), "A IS ALREADY LEFT");
    run.Cell("PAUSEButton").Press();
    run.Frames(1);
    // The same refusal for the gamepad, where the message names the button and the action that
    // holds it.
    run.TapButton(engine::GamepadButton::DpadRight);
    EXPECT_EQ(run.Message(), "D-PAD RIGHT IS ALREADY RIGHT");
    EXPECT_EQ(ControlBindings::Of(Action::Pause), ControlBindings::Default(Action::Pause));
}

TEST_F(ControlsPageTest, APressOfTheOtherKindOrATouchEndsTheWaitAndBindsNothing) {
    GameRun run(path());
    run.OpenControls();
    run.Cell("PAUSEButton").Press();
    run.Frames(1);
    // Escape would close the page; during the wait it only ends the wait.
    run.Tap(Key::Escape);
    EXPECT_EQ(run.Cell("PAUSEButton").label, "START");
    EXPECT_TRUE(run.engine.scene().Find("ControlsPage")->activeInHierarchy());
    // Now the other way round: a cell that waits for a key gets a gamepad button.
    run.Cell("LEFTKey").Press();
    run.Frames(1);
    run.TapButton(engine::GamepadButton::X);
    EXPECT_EQ(run.Cell("LEFTKey").label, "LEFT / A");
    run.Cell("RIGHTKey").Press();
    run.Frames(1);
    // One finger, with id 1, goes down at (5, 5) for a frame; the empty list then lifts it, so
    // that no touch is left for later frames.
    Input::SetTouches({{1, {5, 5}}});
    run.Frames(1);
    Input::SetTouches({});
    run.Frames(1);
    // Goes through every action and not just the three whose cells were pressed, so a press that
    // landed on the wrong action is found too.
    for (Action action : Core::kActions) {
        EXPECT_EQ(ControlBindings::Of(action), ControlBindings::Default(action))
            << ControlBindings::Label(action);
    }
    EXPECT_FALSE(run.The<GUI::ControlsPage>().listening());
}

TEST_F(ControlsPageTest, ResetPutsEveryActionBackOnItsDefaults) {
    GameRun run(path());
    run.OpenControls();
    // Two actions are changed, one with two default keys and one with a single key, so the reset
    // has to restore lists of different lengths.
    run.Rebind("LEFTKey", Key::J);
    run.Rebind("FULLSCREENKey", Key::F12);
    ASSERT_EQ(run.Cell("LEFTKey").label, "J");
    // No frame runs after this press, so both the bindings and the labels must be back by the time
    // Press returns.
    run.Cell("ResetControlsButton").Press();
    for (Action action : Core::kActions) {
        EXPECT_EQ(ControlBindings::Of(action), ControlBindings::Default(action))
            << ControlBindings::Label(action);
    }
    EXPECT_EQ(run.Cell("LEFTKey").label, "LEFT / A");
    EXPECT_EQ(run.Cell("FULLSCREENKey").label, "F11");
}

TEST_F(ControlsPageTest, BackClosesThePageAndTheMenuPlaysOn) {
    GameRun run(path());
    run.OpenControls();
    // With no cell waiting, Escape closes the page; the checks below show that it goes no further
    // and leaves the menu scene loaded.
    run.Tap(Key::Escape);
    EXPECT_FALSE(run.engine.scene().Find("ControlsPage")->activeInHierarchy());
    EXPECT_TRUE(run.engine.scene().Find("StartButton")->activeInHierarchy());
    EXPECT_EQ(run.engine.scene().index(), content::kMainMenuScene);
}

TEST_F(ControlsPageTest, TheMenusDifficultySwitchStepsThroughTheLevelsAndKeepsTheChoice) {
    {
        GameRun run(path());
        run.engine.LoadSceneNow(content::kMainMenuScene);
        run.Frames(1);
        // The reference stays good across the presses, since the scene is not reloaded. No frame
        // runs between a press and its check, so the text has to change within Press. The levels
        // go round: NORMAL, HARD, then EASY.
        auto& label = *run.Named<Core::DifficultySwitch>("DifficultyButton").label;
        EXPECT_EQ(label.text, "DIFFICULTY: NORMAL");
        run.Cell("DifficultyButton").Press();
        EXPECT_EQ(label.text, "DIFFICULTY: HARD");
        run.Cell("DifficultyButton").Press();
        EXPECT_EQ(label.text, "DIFFICULTY: EASY");
    }
    GameRun again(path());
    // Easy differs from the Normal that a new store gives, so reading it here proves the choice
    // was saved and is not the default.
    EXPECT_EQ(Core::SavedDifficulty(), Core::Difficulty::Easy);
}

}  // namespace
