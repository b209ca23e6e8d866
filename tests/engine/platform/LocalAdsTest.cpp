/*
 * Drives the local ads through engine frames and checks the banners, the full-screen card and the
 * logged requests. An ad has to be loaded before Show has an effect: a loaded banner can be hidden
 * and shown again, while an interstitial spends its load on one Show. The card's times are
 * measured in the engine's real time: it refuses to close for two seconds and goes by itself after
 * five. Input is shared state, which the fixture resets around each test.
 */
#include "engine/platform/local/LocalAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/local/LocalBanner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::SceneObject;

// Writes down what the game saw of the input in each frame.
class InputWatcher : public engine::Component {
public:
    // Both counts stay at 0 for as long as the card holds the input back from the components'
    // Update.
    int escapes = 0;
    int touchedFrames = 0;

protected:
    void Update() override {
        escapes += Input::GetKeyDown(Key::Escape) ? 1 : 0;
        touchedFrames += Input::touchCount() > 0 ? 1 : 0;
    }
};

class LocalAdsTest : public testing_support::EngineFixture {
protected:
    LocalAdsTest() {
        Input::Reset();
        // An empty scene for the test that loads another scene while the card is up.
        engine.RegisterScene(0, "Next", [](engine::Scene&) {});
    }
    ~LocalAdsTest() override { Input::Reset(); }

    std::vector<std::string> Texts(const SceneObject& root) const {
        std::vector<std::string> texts;
        for (const engine::Text* t : root.GetComponentsInChildren<engine::Text>()) {
            texts.push_back(t->text);
        }
        return texts;
    }
    int AdRequests() const {
        int n = 0;
        for (const auto& line : log.lines()) {
            // A search that may only begin at position 0 matches nothing but a prefix, and each
            // matching line adds 1.
            n += line.kind == engine::LogKind::Info && line.text.rfind("Ad request", 0) == 0;
        }
        return n;
    }
    // Runs frames until `seconds` of real time have passed since `since`.
    void RunUntilReal(double since, double seconds) {
        // Time moves on only by whole frames. The small margin keeps a rounding error in the
        // summed frame times from costing an extra frame.
        while (engine::Time::realTimeAsDouble() - since < seconds - 1e-6) {
            Frames(1);
        }
    }
    // The tests drop the returned pointer at once, so the card has to stay up without the caller
    // holding the ad.
    std::shared_ptr<engine::InterstitialAd> ShownInterstitial() {
        auto ad = ads.CreateInterstitial("test-interstitial");
        ad->LoadAd({});
        ad->Show();
        return ad;
    }

    // The engine takes ownership and the reference stays usable while it lives. The base fixture,
    // and so its engine, is built before this member.
    engine::LocalAds& ads = engine.AddSystem(
        std::make_unique<engine::LocalAds>(engine::HouseAd{"LAST LINE", "Hold the line.", ""}));
};

TEST_F(LocalAdsTest, ABannerFillsItsSlotWithOurNameAndALine) {
    struct Case {
        engine::AdPosition position;
        float top;
    };
    // On a 1280 x 720 screen a 320 x 50 banner is centred at x = (1280 - 320) / 2 = 480, and at
    // the bottom its top edge is 720 - 50 = 670.
    for (const Case& c :
         {Case{engine::AdPosition::Top, 0}, Case{engine::AdPosition::Bottom, 670}}) {
        auto banner = ads.CreateBanner("test-banner", engine::AdSize::Banner(), c.position);
        banner->LoadAd({});
        banner->Show();
        SceneObject* drawing = engine.scene().Find("HouseBanner");
        ASSERT_NE(drawing, nullptr);
        // Its frame, the first picture, fills the slot of a 1280 x 720 screen.
        engine::ScreenRect slot =
            drawing->GetComponentInChildren<engine::Image>()->Rect(engine::Viewport{});
        EXPECT_FLOAT_EQ(slot.x, 480);
        EXPECT_FLOAT_EQ(slot.y, c.top);
        EXPECT_FLOAT_EQ(slot.width, 320);
        EXPECT_FLOAT_EQ(slot.height, 50);
        std::vector<std::string> texts = Texts(*drawing);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "LAST LINE"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Hold the line."), texts.end());
        banner->Destroy();
        // Lets the destroyed drawing leave the scene, or the next round could find this one
        // instead of its own.
        Frames(1);
    }
}

TEST_F(LocalAdsTest, EveryRequestIsLoggedOnceAndNothingShowsBeforeOne) {
    auto banner =
        ads.CreateBanner("test-banner", engine::AdSize::Banner(), engine::AdPosition::Top);
    banner->Show();
    EXPECT_EQ(engine.scene().Find("HouseBanner"), nullptr) << "nothing is loaded yet";
    EXPECT_EQ(AdRequests(), 0);
    banner->LoadAd({});
    banner->Show();
    banner->Hide();
    banner->Show();
    Frames(3);
    // Three calls of Show, one before the load and two after it, have added nothing: only LoadAd
    // makes a request. The two loads below bring the count to 3.
    EXPECT_EQ(AdRequests(), 1);
    banner->LoadAd({});
    ads.CreateInterstitial("test-interstitial")->LoadAd({});
    EXPECT_EQ(AdRequests(), 3);
    EXPECT_NE(log.lines().back().text.find("'test-interstitial'"), std::string::npos);
}

TEST_F(LocalAdsTest, HidingKeepsTheBannerDestroyingEndsIt) {
    auto ad = ads.CreateBanner("test-banner", engine::AdSize::Banner(), engine::AdPosition::Top);
    // shown() is asked of the concrete banner. A cast to a reference throws if the ad is of
    // another type, so the test cannot go on with a wrong one.
    auto& banner = dynamic_cast<engine::LocalBanner&>(*ad);
    banner.LoadAd({});
    banner.Show();
    banner.Hide();
    EXPECT_FALSE(banner.shown());
    banner.Show();
    EXPECT_TRUE(banner.shown());
    banner.Destroy();
    // The banner counts as hidden at once, while its object is looked for only after the next
    // frame.
    EXPECT_FALSE(banner.shown()) << "gone from this frame's picture";
    Frames(1);
    EXPECT_EQ(engine.scene().Find("HouseBanner"), nullptr);
    int requests = AdRequests();
    // After Destroy these calls change nothing, a second Destroy included.
    banner.LoadAd({});
    banner.Show();
    banner.Destroy();
    EXPECT_FALSE(banner.shown());
    EXPECT_EQ(AdRequests(), requests) << "a destroyed banner asks for nothing";
}

TEST_F(LocalAdsTest, TheInitialisationAnswersInALaterFrameOnce) {
    int answers = 0;
    ads.Initialize([&] { ++answers; });
    // The callback must not run inside Initialize, so a caller can finish its own setup first.
    EXPECT_EQ(answers, 0);
    Frames(3);
    EXPECT_EQ(answers, 1);
}

TEST_F(LocalAdsTest, AnInterstitialShowsOnlyWhenLoadedAndOncePerLoad) {
    auto ad = ads.CreateInterstitial("test-interstitial");
    ad->Show();
    EXPECT_FALSE(ads.interstitialShown());
    ad->LoadAd({});
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    EXPECT_TRUE(ads.interstitialShown());
    // Show has used up the load, so another Show would need another LoadAd.
    EXPECT_FALSE(ad->IsLoaded());
    ad->Destroy();
    ad->LoadAd({});
    EXPECT_FALSE(ad->IsLoaded()) << "a destroyed ad loads no more";
}

// The name labels the test instance, and close gives one input that should close the card.
struct CloseCase {
    const char* name;
    std::function<void()> close;
};

class InterstitialCloseTest : public LocalAdsTest,
                              public ::testing::WithParamInterface<CloseCase> {};

TEST_P(InterstitialCloseTest, TheCardClosesOnlyOnceItHasStoodTwoSeconds) {
    double opened = engine::Time::realTimeAsDouble();
    ShownInterstitial();
    RunUntilReal(opened, 1.9);
    // Given at 1.9 seconds and handled in the next frame, which still falls short of two.
    GetParam().close();
    Frames(1);
    EXPECT_TRUE(ads.interstitialShown()) << "not before two seconds";
    EXPECT_FALSE(ads.card().closable());
    // Clears the early try. A touch from it would otherwise still be down, and the second try
    // would not be a new touch.
    Input::Reset();
    RunUntilReal(opened, 2.0);
    EXPECT_TRUE(ads.card().closable());
    GetParam().close();
    Frames(1);
    EXPECT_FALSE(ads.interstitialShown());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InterstitialCloseTest,
    ::testing::Values(CloseCase{"Escape", [] { Input::PressKey(Key::Escape); }},
                      CloseCase{"Enter", [] { Input::PressKey(Key::Enter); }},
                      CloseCase{"GamepadB",
                                [] { Input::PressGamepadButton(engine::GamepadButton::B); }},
                      CloseCase{"Touch",
                                [] {
                                    // The finger is not lifted here, so the card has to close as
                                    // the touch goes down.
                                    Input::SetTouches({{7, {640, 360}}});
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdsTest, TheCardClosesByItselfAfterFiveSeconds) {
    double opened = engine::Time::realTimeAsDouble();
    ShownInterstitial();
    RunUntilReal(opened, 4.9);
    EXPECT_TRUE(ads.interstitialShown());
    SceneObject* card = engine.scene().Find("HouseCard");
    ASSERT_NE(card, nullptr);
    // Slightly past five seconds, so that the frame which closes the card and removes its drawing
    // has run.
    RunUntilReal(opened, 5.02);
    EXPECT_FALSE(ads.interstitialShown());
    EXPECT_EQ(engine.scene().Find("HouseCard"), nullptr);
}

TEST_F(LocalAdsTest, TheCardCountsDownToWhenItCanBeClosed) {
    double opened = engine::Time::realTimeAsDouble();
    ShownInterstitial();
    Frames(1);
    std::vector<std::string> texts = Texts(*engine.scene().Find("HouseCard"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "YOU CAN CLOSE THIS IN 2"), texts.end());
    RunUntilReal(opened, 2.1);
    // Texts returns copies, so they are gathered again to see the changed line.
    texts = Texts(*engine.scene().Find("HouseCard"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ESC, A TAP OR A GAMEPAD BUTTON CLOSES THIS"),
              texts.end());
}

TEST_F(LocalAdsTest, TheCardKeepsTheInputFromTheGameEvenTheTouchThatClosesIt) {
    auto& watcher = Create("Game").AddComponent<InputWatcher>();
    SceneObject& canvas = Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    int clicks = 0;
    // The button lies under the middle of the screen, (640, 360), where the touches below land.
    // The last click count proves that they can reach it.
    Create("Button", &canvas).AddComponent<engine::Button>("Go").onClick.Add([&] { ++clicks; });
    Frames(1);
    double opened = engine::Time::realTimeAsDouble();
    ShownInterstitial();
    // Both inputs come within the first two seconds, when the card may not close. It must still
    // swallow them.
    Input::PressKey(Key::Escape);
    Input::SetTouches({{1, {640, 360}}});
    Frames(5);
    Input::SetTouches({});
    RunUntilReal(opened, 2.5);
    EXPECT_EQ(watcher.escapes, 0);
    EXPECT_EQ(watcher.touchedFrames, 0);
    // The closing touch stays down over the button for a while, then lifts.
    Input::SetTouches({{2, {640, 360}}});
    Frames(1);
    EXPECT_FALSE(ads.interstitialShown());
    // The card is gone but the finger is still down. Touch 2 must stay hidden from the game until
    // it lifts, or the tap that closed the card would also press the button.
    Frames(10);
    Input::SetTouches({});
    Frames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watcher.touchedFrames, 0);
    // Another touch is the game's again.
    Input::SetTouches({{3, {640, 360}}});
    Frames(1);
    Input::SetTouches({});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LocalAdsTest, TheCardStaysUpAcrossASceneLoad) {
    ShownInterstitial();
    engine.LoadScene(0);
    // Two frames are given before looking: the scene has to change, and the card has to be drawn
    // in the new one.
    Frames(1);
    Frames(1);
    EXPECT_EQ(engine.scene().index(), 0);
    EXPECT_TRUE(ads.interstitialShown());
    EXPECT_NE(engine.scene().Find("HouseCard"), nullptr) << "drawn again in the new scene";
}

}  // namespace
