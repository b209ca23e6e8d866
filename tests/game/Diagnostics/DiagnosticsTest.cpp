/*
 * Checks the on-screen helpers: a smoothed frame rate, a mirror of the latest log message, a
 * screenshot key and a key that shows the overlay. Tests press keys through the global input state
 * and run frames in the order the window would, then read the text components or the captured file
 * names. Input, time scale and the capture handler outlive a single test, so the fixture puts them
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Diagnostics/FPSDisplay.h"
#include "game/Diagnostics/LogReader.h"
#include "game/Diagnostics/OverlayToggle.h"
#include "game/Diagnostics/TakeScreenshot.h"
#include "support/EngineFixture.h"

namespace {

class DiagnosticsTest : public testing_support::EngineFixture {
protected:
    // The screenshot test's handler refers to a local list, so it must not stay registered once
    // that test is over.
    ~DiagnosticsTest() override {
        engine::Input::Reset();
        engine::Time::setTimeScale(1);
        engine::ScreenCapture::SetHandler({});
    }

    engine::Text& Readout(const char* name) { return Create(name).AddComponent<engine::Text>(); }
    FPSDisplay& Fps(engine::Text& text) {
        auto& fps = Create("FPS").AddComponent<FPSDisplay>();
        fps.fpsText = &text;
        return fps;
    }
    // One frame as the window runs it: this frame's key presses, then the frame.
    void FrameWith(engine::Key key) {
        // The key is pressed before the frame that should see it. BeginFrame afterwards ends the
        // press as a new event while the key itself stays down, so a later FrameHolding sees a
        // held key.
        engine::Input::PressKey(key);
        Frames(1);
        engine::Input::BeginFrame();
    }
    void FrameHolding() {
        Frames(1);
        engine::Input::BeginFrame();
    }
};

TEST_F(DiagnosticsTest, TheFrameRateStartsHighAndSettlesOnTheSteadyRate) {
    auto& text = Readout("FpsText");
    Fps(text);
    // The average starts at 0 and moves a tenth of the way to each frame's length: 0.1 * 20 ms
    // gives 2.0 ms or 500 fps, then 2.0 + 0.1 * 18 gives 3.8 ms or 263 fps. After 300 frames the
    // early values no longer show.
    SetFrameDelta(0.02f);
    Frames(1);
    EXPECT_EQ(text.text, "v3 2.0 ms (500 fps)") << "a tenth of the way from 0";
    Frames(1);
    EXPECT_EQ(text.text, "v3 3.8 ms (263 fps)");

    SetFrameDelta(1.0f / 60);
    Frames(300);
    EXPECT_EQ(text.text, "v3 16.7 ms (60 fps)");
}

TEST_F(DiagnosticsTest, TheFrameRateKeepsCountingWhilePaused) {
    auto& text = Readout("FpsText");
    Fps(text);
    Frames(100);
    // Scaled time stands still from here, so the readout can change only if it measures real frame
    // time. The new length of 50 ms makes the change visible after one frame.
    engine::Time::setTimeScale(0);
    SetFrameDelta(0.05f);
    const std::string running = text.text;
    Frames(1);
    EXPECT_NE(text.text, running);
    Frames(200);
    EXPECT_EQ(text.text, "v3 50.0 ms (20 fps)");
}

TEST_F(DiagnosticsTest, TheLogMirrorShowsTheLatestMessageAndItsTrace) {
    auto& text = Readout("LogText");
    Create("Log").AddComponent<LogReader>().LogText = &text;
    engine::Log::Info("ignored: the reader has not started");
    EXPECT_EQ(text.text, "");
    // The reader begins to listen in its first frame, which is why the earlier message left the
    // text empty.
    Frames(1);
    engine::Log::Warning("first");
    engine::Log::Error("second");
    // A search limited to position 0 tests for a prefix. The first message must be gone, since the
    // mirror replaces its text rather than appending.
    ASSERT_EQ(text.text.rfind("second\n", 0), 0u) << text.text;
    EXPECT_GT(text.text.size(), std::string("second\n").size()) << "with the stack trace";
}

TEST_F(DiagnosticsTest, AGoneMirrorOrTextIsLeftAlone) {
    auto& text = Readout("LogText");
    auto& readerObject = Create("Log");
    readerObject.AddComponent<LogReader>().LogText = &text;
    auto& lostText = Readout("LostText");
    Create("OtherLog").AddComponent<LogReader>().LogText = &lostText;
    Frames(1);

    // Two losses are set up: one reader goes while its text remains, and one text goes while its
    // reader remains. The message below must neither reach the surviving text nor touch the
    // destroyed one.
    engine.Destroy(readerObject);
    engine.Destroy(lostText.sceneObject());
    Frames(1);
    engine::Log::Info("after both are gone");
    EXPECT_EQ(text.text, "");
}

TEST_F(DiagnosticsTest, EachPressOfPTakesOneScreenshotNamedAfterTheGameTime) {
    std::vector<std::string> pictures;
    engine::ScreenCapture::SetHandler([&](const std::string& path) { pictures.push_back(path); });
    auto& text = Readout("LogText");
    Create("Log").AddComponent<LogReader>().LogText = &text;
    Create("Screenshots").AddComponent<TakeScreenshot>();
    Frames(10);

    FrameWith(engine::Key::P);
    EXPECT_EQ(text.text.rfind("scr\n", 0), 0u) << text.text;
    for (int i = 0; i < 20; ++i) {
        FrameHolding();
    }
    // Ends the hold, so the next press counts as a new one.
    engine::Input::ReleaseKey(engine::Key::P);
    FrameHolding();
    ASSERT_EQ(pictures.size(), 1u) << "held for 20 frames";
    // The key is seen in the eleventh frame, and 11 * 0.02 s is 0.22. Twenty held frames and one
    // after the release follow, so the second press falls in frame 33, at 0.66.
    EXPECT_EQ(pictures[0], "0.22.jpg");

    FrameWith(engine::Key::P);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1], "0.66.jpg");
    // Counted in the full log because the mirror keeps just the latest message.
    int said = 0;
    for (const auto& line : log.lines()) {
        said += line.text == "scr";
    }
    EXPECT_EQ(said, 2);
}

TEST_F(DiagnosticsTest, F3ShowsAndHidesTheOverlayWhileItsReadOutsKeepCounting) {
    auto& overlayObject = Create("Overlay");
    auto& overlay = overlayObject.AddComponent<engine::Canvas>();
    // The canvas alone is switched off; its object stays active, so the frame rate on the same
    // object keeps updating. The toggle sits on an object of its own.
    overlay.SetEnabled(false);
    auto& text = overlayObject.AddComponent<engine::Text>();
    auto& fps = overlayObject.AddComponent<FPSDisplay>();
    fps.fpsText = &text;
    Create("Toggle").AddComponent<Diagnostics::OverlayToggle>().Overlay = &overlay;

    FrameHolding();
    EXPECT_FALSE(overlay.enabled());
    EXPECT_FALSE(text.text.empty()) << "counting while hidden";

    FrameWith(engine::Key::F3);
    EXPECT_TRUE(overlay.enabled());
    FrameHolding();
    EXPECT_TRUE(overlay.enabled()) << "a held key toggles once";
    engine::Input::ReleaseKey(engine::Key::F3);
    FrameWith(engine::Key::F3);
    EXPECT_FALSE(overlay.enabled());
}

}  // namespace
