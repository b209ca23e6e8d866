// Runs SDL's real video path: a window, a renderer and a frame of a small scene, read back
// through a screenshot. Needs a display (the test script gives it a virtual one).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Screenshot.h"
#include "engine/platform/Input.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabel.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::ScreenRect;
using engine::Vec2;
using engine::Viewport;
using Picture = sdl_test::Screenshot;
using sdl_test::Rgb;

// Blue 0.25 * 255 = 63.75 rounds to the 64 in kBackgroundRgb, so the two constants must change
// together.
constexpr Color kBackground{0, 0, 0.25f, 1};
constexpr Rgb kBackgroundRgb{0, 0, 64};

void ExpectNear(Rgb actual, Rgb expected, int tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// Each test gets a fresh window, renderer and scene, draws with Shoot and samples pixels at places
// that Screen or a widget's Rect works out. With the 16 units of height that a default Camera
// shows, the 360 pixel high view has 22.5 pixels to a unit.
class SdlRenderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that the environment already names.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Input::Reset();
        std::filesystem::create_directories(folder);
        // Pictures are text: lines such as G = 00ff00 name a colour, and the rows below spell out
        // pixels with those letters. Each temporary stream closes at the end of its statement, so
        // the file is complete before the renderer exists.
        std::ofstream(folder / "checker.txt") << "G = 00ff00\nY = ffff00\nGY\nYG\n";
        std::ofstream(folder / "bar.txt") << "W = ffffff\nW\nW\nW\nW\nW\nW\nW\nW\n";
        // The dashes part two frames: frame 0 is red, frame 1 is blue.
        std::ofstream(folder / "blink.txt") << "R = ff0000\nB = 0000ff\nR\n---\nB\n";
        // A dot is a clear pixel, and the last two digits of H are its alpha, 0x80 = 128 of 255.
        std::ofstream(folder / "gas.txt") << "W = ffffff\nH = ffffff80\nWW..........HW\n";
        try {
            engine::SdlWindowOptions options;
            options.width = 640;
            options.height = 480;
            // The engine owns both systems and the fixture only points to them. The window comes
            // first because the renderer is built on it.
            window = &engine.AddSystem(std::make_unique<engine::SdlWindow>(options));
            engine::SdlRendererOptions drawing;
            drawing.spriteFolder = folder.string();
            renderer = &engine.AddSystem(std::make_unique<engine::SdlRenderer>(*window, drawing));
        } catch (const std::exception& e) {
            // This returns from SetUp, so no scene is built and the test body does not run.
            // TearDown still does, with pointers that may be null.
            GTEST_SKIP() << "no display to draw on: " << e.what();
        }
        renderer->background = kBackground;
        BuildScene();
    }
    void TearDown() override { engine::Input::Reset(); }

    // Red fills x -5 to -3 and y 1 to 3, the checker x 2 to 6 and y -4 to 0. A part moved or added
    // here can cover a spot that a test samples.
    void BuildScene() {
        auto& red = Create("Red").AddComponent<engine::Sprite>("", Vec2{2, 2});
        red.color = {1, 0, 0, 1};
        red.sceneObject().setPosition({-4, 2, 0});
        auto& checker = Create("Checker").AddComponent<engine::Sprite>("checker", Vec2{4, 4});
        checker.sceneObject().setPosition({4, -2, 0});
        auto& canvas = Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        title = &Create("Title", &canvas).AddComponent<engine::Text>("LAST LINE", 64);
        title->anchor = {0.5f, 0.85f};
        title->size = {600, 90};
        button = &Create("Start", &canvas).AddComponent<engine::Button>("START");
        button->anchor = {0.5f, 0.2f};
        button->color = {1, 0, 1, 1};
        button->onClick.Add([this] { ++clicks; });
        label = &Create("Label", &canvas).AddComponent<engine::WorldLabel>("+50", 32);
        label->color = {1, 1, 0, 1};
        label->size = {120, 50};
        label->sceneObject().setPosition({-4, -4, 0});
    }

    // One frame with a screenshot taken during it.
    std::unique_ptr<Picture> Shoot(const std::string& name) {
        std::string path = (folder / name).string();
        // The folder can outlive a run. Without this, a capture that wrote nothing would leave an
        // older picture to be judged.
        std::filesystem::remove(path);
        // This only places the request, so it has to come before the frame that fulfils it.
        engine::ScreenCapture::CaptureToFile(path);
        Frames(1);
        return std::make_unique<Picture>(path);
    }
    Vec2 Screen(Vec2 world) const { return engine::Camera::main().WorldToScreen(world, view); }

    // One folder per test, as the tests may run side by side.
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                   (std::string("sdl-render-") +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::SdlWindow* window = nullptr;
    engine::SdlRenderer* renderer = nullptr;
    engine::Text* title = nullptr;
    engine::Button* button = nullptr;
    engine::WorldLabel* label = nullptr;
    int clicks = 0;
    // A 640 x 480 window letterboxes the view between bars 60 pixels high.
    Viewport view = Viewport::Letterbox(640, 480);
};

TEST_F(SdlRenderTest, DrawsEachPartWhereItBelongs) {
    auto picture = Shoot("fixture.png");
    ASSERT_TRUE(picture->ok()) << IMG_GetError();
    ASSERT_EQ(picture->width(), 640);
    ASSERT_EQ(picture->height(), 480);
    EXPECT_EQ(view.y, 60);

    struct Spot {
        const char* what;
        Vec2 at;
        Rgb colour;
    };
    // Spots on both sides of an edge pin down size as well as place: the red square ends at x =
    // -5, so -4.9 is red and -5.2 is background. (3.95, -1.95) is about one pixel from where the
    // checker's quarters meet, so blending between texture pixels would show there.
    const Spot spots[] = {
        {"bar above the view", {320, 20}, {0, 0, 0}},
        {"bar below the view", {320, 460}, {0, 0, 0}},
        {"background", {20, 80}, kBackgroundRgb},
        {"plain sprite", Screen({-4, 2}), {255, 0, 0}},
        {"plain sprite's edge", Screen({-4.9f, 2.9f}), {255, 0, 0}},
        {"outside the plain sprite", Screen({-5.2f, 2}), kBackgroundRgb},
        // The texture's top-left pixel is green, its top-right yellow: crisp quarters.
        {"texture top left", Screen({3, -1}), {0, 255, 0}},
        {"texture top right", Screen({5, -1}), {255, 255, 0}},
        {"texture bottom left", Screen({3, -3}), {255, 255, 0}},
        {"texture near its centre", Screen({3.95f, -1.95f}), {0, 255, 0}},
        {"button's corner", button->Rect(view).centre() - Vec2{55, 12}, {255, 0, 255}},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        ExpectNear(picture->at(s.at), s.colour, 2);
    }
    // Letter shapes depend on the font, so text is tested by counting pixels that differ from what
    // lies behind it.
    EXPECT_GT(picture->CountUnlike(title->Rect(view), kBackgroundRgb), 300);
    EXPECT_GT(picture->CountUnlike(button->Rect(view), {255, 0, 255}), 50);
    // Taken while the label still has its text, so the second picture is searched in the same
    // place.
    ScreenRect labelRect = label->Rect(view);
    EXPECT_NEAR(labelRect.centre().x, Screen({-4, -4}).x, 0.01f);
    EXPECT_GT(picture->CountUnlike(labelRect, kBackgroundRgb), 50);
    // Hidden things leave their place to the background.
    label->text.clear();
    title->sceneObject().SetActive(false);
    auto after = Shoot("after.png");
    ASSERT_TRUE(after->ok());
    EXPECT_EQ(after->CountUnlike(title->Rect(view), kBackgroundRgb), 0);
    EXPECT_EQ(after->CountUnlike(labelRect, kBackgroundRgb), 0);
}

TEST_F(SdlRenderTest, RippleSwaysRowsOnlyWhileItHasSpeed) {
    auto& bar = Create("Water").AddComponent<engine::Sprite>("bar", Vec2{1, 8}, 10);
    bar.SetMaterial(engine::Material("Water", "ripple"));
    bar.material().SetFloat("_RippleAmplitude", 1);
    bar.sceneObject().setPosition({0, 0, 0});
    // Row 2 of 8 has its centre 1.5 units below the top (y = 4); it sways by sin(1.6) units.
    Vec2 rowCentre = Screen({0, 1.5f});
    // sin(1.6) is about 0.9996, so the row moves almost a full unit and covers about x 0.5 to 1.5.
    // Its old centre then shows the background.
    Vec2 swayed = Screen({std::sin(1.6f), 1.5f});
    // The amplitude is already 1 but no speed has been set, so the rows must still be straight.
    auto still = Shoot("still.png");
    ASSERT_TRUE(still->ok());
    ExpectNear(still->at(rowCentre), {255, 255, 255}, 2);
    ExpectNear(still->at(swayed), kBackgroundRgb, 2);
    bar.material().SetFloat("_RippleSpeed", 1);
    auto moving = Shoot("moving.png");
    ASSERT_TRUE(moving->ok());
    ExpectNear(moving->at(rowCentre), kBackgroundRgb, 2);
    ExpectNear(moving->at(swayed), {255, 255, 255}, 2);
}

// A rippling picture drawn first of all lies over the background, and its clear parts are left
// to it: what shows there, and through the half-clear part, must be the background all the same.
TEST_F(SdlRenderTest, RippleDrawnFirstShowsTheBackgroundThroughItsClearParts) {
    // The 14 pixels span x -7 to 7, one unit each, so pixel n has its centre at x = -6.5 + n: 0
    // and 1 are white, 2 to 11 clear, 12 half clear and 13 white. No speed is set, so they stay in
    // place.
    auto& gas = Create("Gas").AddComponent<engine::Sprite>("gas", Vec2{14, 1}, -10);
    gas.SetMaterial(engine::Material("Gas", "ripple"));
    gas.color = {1, 0.5f, 0, 1};
    gas.sceneObject().setPosition({0, -6, 0});
    auto picture = Shoot("gas.png");
    ASSERT_TRUE(picture->ok());
    const Rgb tint{255, 128, 0};
    ExpectNear(picture->at(Screen({-6.5f, -6})), tint, 2);
    for (float x : {-4.5f, 0.0f, 3.5f}) {
        ExpectNear(picture->at(Screen({x, -6})), kBackgroundRgb, 2);
    }
    // Half of the tint (255, 128, 0) over half of the background (0, 0, 64) gives (128, 64, 32).
    ExpectNear(picture->at(Screen({5.5f, -6})), {128, 64, 32}, 3);
    ExpectNear(picture->at(Screen({6.5f, -6})), tint, 2);
}

// The halo is the picture again, larger and added to what lies under it; at the top of its swell
// it reaches past the picture's edge, at the bottom it hugs the picture more closely.
TEST_F(SdlRenderTest, GlowDrawsAHaloThatSwellsWithTheAnimationTime) {
    auto& gem = Create("Gem").AddComponent<engine::Sprite>("bar", Vec2{1, 2}, 10);
    gem.sceneObject().setPosition({0, 0, 0});
    // The gem ends at x = 0.5, so this spot is 0.2 units, or 4.5 pixels, outside it.
    const Vec2 beside = Screen({0.7f, 0});
    auto plain = Shoot("plain.png");
    ASSERT_TRUE(plain->ok());
    ExpectNear(plain->at(Screen({0, 0})), {255, 255, 255}, 2);
    ExpectNear(plain->at(beside), kBackgroundRgb, 2);

    gem.SetMaterial(engine::Material("Halo", engine::Material::kGlow));
    gem.material().SetFloat("_GlowSize", 1);
    gem.material().SetFloat("_GlowSpeed", 1);
    // At speed 1, a quarter turn puts the sine at 1, the top of the swell; the negative time
    // further down puts it at -1, the bottom.
    gem.material().SetFloat("_AnimTime", 3.14159f / 2);
    auto swollen = Shoot("swollen.png");
    ASSERT_TRUE(swollen->ok());
    ExpectNear(swollen->at(Screen({0, 0})), {255, 255, 255}, 2);
    Rgb halo = swollen->at(beside);
    // Blue is left out of the sum because the background already has some.
    EXPECT_GT(halo.r + halo.g, kBackgroundRgb.r + kBackgroundRgb.g + 60) << "lit beside it";

    gem.material().SetFloat("_AnimTime", -3.14159f / 2);
    auto shrunk = Shoot("shrunk.png");
    ASSERT_TRUE(shrunk->ok());
    // This spot is farther out than the one above, so a small halo may remain close to the edge.
    ExpectNear(shrunk->at(Screen({0.85f, 0})), kBackgroundRgb, 2);
}

// JPEG is lossy and smears colours across edges, so the tolerance is wide and both spots lie a
// full unit inside their colour.
TEST_F(SdlRenderTest, JpegScreenshotsKeepTheColours) {
    auto picture = Shoot("fixture.jpg");
    ASSERT_TRUE(picture->ok()) << IMG_GetError();
    ExpectNear(picture->at(Screen({-4, 2})), {255, 0, 0}, 40);
    ExpectNear(picture->at(Screen({3, -1})), {0, 255, 0}, 40);
}

// Events go through SDL's own queue and a frame runs after each batch, so they take the path of
// real ones into Input and on to the button. The batches depend on each other: the release needs
// the press of the frame before.
TEST_F(SdlRenderTest, TheEventPumpFillsInputAndTellsTheEngine) {
    Vec2 centre = button->Rect(view).centre();
    auto mouse = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.windowID = SDL_GetWindowID(window->native());
        // The cast drops the fraction, hence the tolerance of 1 pixel on the touch position.
        e.button.x = static_cast<int>(centre.x);
        e.button.y = static_cast<int>(centre.y);
        SDL_PushEvent(&e);
    };
    auto key = [](Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    };
    Frames(1);
    mouse(SDL_MOUSEBUTTONDOWN);
    key(SDL_KEYDOWN, SDL_SCANCODE_P);
    key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
    Frames(1);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_NEAR(engine::Input::touches()[0].position.x, centre.x, 1);
    EXPECT_NEAR(engine::Input::touches()[0].position.y, centre.y, 1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::P));
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::Escape));
    EXPECT_EQ(engine::Input::screenWidth(), 640);
    EXPECT_EQ(engine::Input::screenHeight(), 480);
    mouse(SDL_MOUSEBUTTONUP);
    key(SDL_KEYUP, SDL_SCANCODE_AC_BACK);
    Frames(1);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    // P got no key-up: it counts as newly down for one frame but stays held. The back key, which
    // arrives as Escape, was released.
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::P));
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::P));
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::Escape));
    EXPECT_EQ(clicks, 1);
    // Checked before the quit event is pushed, so that the later true can only come from that
    // event.
    EXPECT_FALSE(engine.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frames(1);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlRenderTest, DrawsTheSpritesFrameAndWrapsPastTheLast) {
    auto& blink = Create("Blink").AddComponent<engine::Sprite>("blink", Vec2{2, 2}, 10);
    blink.sceneObject().setPosition({-8, -4, 0});
    const Rgb red{255, 0, 0};
    const Rgb blue{0, 0, 255};
    // With two frames in the picture, frame 2 wraps to 2 % 2 = 0 and is red again.
    const Rgb expected[] = {red, blue, red};
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        blink.frame = frame;
        auto picture = Shoot("frame" + std::to_string(frame) + ".png");
        ASSERT_TRUE(picture->ok()) << IMG_GetError();
        ExpectNear(picture->at(Screen({-8, -4})), expected[frame], 2);
    }
}

}  // namespace
