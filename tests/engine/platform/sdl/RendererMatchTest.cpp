// One frame drawn by SDL's software renderer and by its GPU renderer (on whatever GL the display
// has) must give the same picture: the software path's short cuts (fills without blending, plain
// copies of unturned pictures, looks prepared at their drawn size, nothing drawn off the view)
// may not drift from the look the GPU gives. Needs a display, and GL for the second renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EscapedExceptionCheck.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using sdl_test::Rgb;
using sdl_test::Screenshot;

// A channel may differ by this much (rounding of blends and tints)...
constexpr int kChannelTolerance = 12;
// ...and an edge by a pixel either way (where a fractional edge falls), but for a few pixels
// at the corners of turned pictures, which SDL's software rotation rounds its own way: those
// by two.
constexpr int kEdgeReach = 1;
constexpr int kCornerReach = 2;
constexpr int kMostCornerPixels = 20;

const std::vector<std::string> kGameArt = {"alien_glider", "alien_shard", "alien_watcher",
                                           "player_ship",  "explosion",   "star_near"};

class RendererMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "checker.txt") << "G = 00ff00\nY = ffff00\nGY\nYG\n";
        // A ring: its middle and corners let the background through.
        std::ofstream(folder / "ring.txt") << "W = ffffff\nR = ff4040\n"
                                              ".WW.\nWRRW\nW..W\nWRRW\n.WW.\n";
        std::ofstream(folder / "bar.txt") << "W = ffffff\nW\nW\nW\nW\nW\nW\nW\nW\n";
        for (const std::string& name : kGameArt) {
            std::filesystem::copy_file(
                engine::DataFolder::Current().File("sprites/" + name + ".txt"),
                folder / (name + ".txt"), std::filesystem::copy_options::overwrite_existing);
        }
    }

    // The scene, in a 640 x 480 window (bars above and below the 16:9 view), drawn for three
    // frames by the renderer asked for, with things moving, going and changing between them;
    // the last frame is the picture. With `whole`, the system asks for every frame to be drawn
    // again whole. Empty when that renderer cannot be had here.
    std::unique_ptr<Screenshot> Draw(engine::RendererChoice choice, const std::string& name,
                                     bool whole = false) {
        engine::Input::Reset();
        engine::Engine engine;
        engine::SdlRenderer* renderer = nullptr;
        engine::SdlWindow* window = nullptr;
        try {
            engine::SdlWindowOptions options;
            options.width = 640;
            options.height = 480;
            options.renderer = choice;
            window = &engine.AddSystem(std::make_unique<engine::SdlWindow>(options));
            engine::SdlRendererOptions drawing;
            drawing.spriteFolder = folder.string();
            renderer = &engine.AddSystem(std::make_unique<engine::SdlRenderer>(*window, drawing));
        } catch (const std::exception& e) {
            why = e.what();
            return nullptr;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer->native(), &info);
        bool gpu = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        if (gpu != (choice == engine::RendererChoice::Gpu)) {
            why = std::string("the renderer came up as ") + info.name;
            return nullptr;
        }
        renderer->background = {0.1f, 0.15f, 0.3f, 1};
        auto frame = [&] {
            if (whole) {
                SDL_Event exposed{};
                exposed.type = SDL_WINDOWEVENT;
                exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
                exposed.window.windowID = SDL_GetWindowID(window->native());
                SDL_PushEvent(&exposed);
            }
            engine.RunFrames(1, 0.02f);
        };
        BuildScene(engine);
        frame();
        Change(engine);
        frame();
        Change(engine);
        std::string path = (folder / name).string();
        std::filesystem::remove(path);
        engine::ScreenCapture::CaptureToFile(path);
        frame();
        engine::Input::Reset();
        return std::make_unique<Screenshot>(path);
    }

    static engine::Sprite& Put(engine::Engine& engine, const std::string& texture, Vec2 size,
                               Vec3 at, int order, engine::Color color = {1, 1, 1, 1}) {
        engine::SceneObject& object = engine.CreateObject(texture.empty() ? "Plain" : texture);
        object.setPosition(at);
        auto& sprite = object.AddComponent<engine::Sprite>(texture, size, order);
        sprite.color = color;
        return sprite;
    }

    // Every way the painters draw: plain rectangles opaque, see-through and turned; pictures
    // opaque and see-through, tinted, faded, turned and flipped; the game's own art in a row; a
    // rippling picture, and a see-through one drawn first of all, over nothing but the
    // background; pictures half out of the view and wholly out of it; the interface.
    static void BuildScene(engine::Engine& engine) {
        Put(engine, "", {3, 2}, {-10, 5, 0}, 0, {1, 0, 0, 1});
        Put(engine, "", {3, 2}, {-8.6f, 4.3f, 0}, 1, {0, 1, 0, 0.5f});
        Put(engine, "", {2, 1}, {-5, 5, 0}, 0, {1, 0.5f, 0, 1})
            .sceneObject()
            .setRotation(engine::Quat::AboutZ(30));
        Put(engine, "checker", {2.5f, 2.5f}, {-1.37f, 4.81f, 0}, 0);
        Put(engine, "ring", {2, 2.5f}, {2, 5, 0}, 0, {0.5f, 1, 0.8f, 1});
        Put(engine, "ring", {2, 2.5f}, {5, 5, 0}, 0, {1, 1, 1, 0.6f});
        Put(engine, "checker", {2, 2}, {8.5f, 5, 0}, 0)
            .sceneObject()
            .setRotation(engine::Quat::AboutZ(45));
        auto& flipped = Put(engine, "ring", {2, 2.5f}, {11.5f, 5, 0}, 0, {1, 0.8f, 0.8f, 1});
        flipped.sceneObject().setLocalScale({-1, 1, 1});
        float x = -11;
        for (const std::string& name : kGameArt) {
            Put(engine, name, {1.8f, 1.35f}, {x, 1.5f, 0}, 2, {0.55f, 1, 0.35f, 1});
            x += 2.3f;
        }
        auto& water = Put(engine, "bar", {1, 6}, {4.5f, -3, 0}, 3, {0.4f, 0.7f, 1, 1});
        water.SetMaterial(engine::Material("Water", "ripple"));
        water.material().SetFloat("_RippleAmplitude", 0.5f);
        water.material().SetFloat("_RippleSpeed", 1);
        water.material().SetFloat("_AnimTime", 0.7f);
        auto& cloud = Put(engine, "ring", {5, 2.5f}, {-10, -7, 0}, -5, {0.9f, 0.6f, 1, 0.5f});
        cloud.SetMaterial(engine::Material("Cloud", "ripple"));
        cloud.material().SetFloat("_RippleAmplitude", 0.3f);
        cloud.material().SetFloat("_RippleSpeed", 1);
        cloud.material().SetFloat("_AnimTime", 0.3f);
        Put(engine, "checker", {3, 3}, {14, -2, 0}, 0);
        Put(engine, "ring", {2, 2}, {0, -8.5f, 0}, 0);
        Put(engine, "checker", {2, 2}, {30, 0, 0}, 0);
        Put(engine, "ring", {1.5f, 1.5f}, {-12, -2, 0}, 4).sceneObject().setName("Mover");
        auto& spinner = Put(engine, "checker", {1.5f, 1.5f}, {-6, -3, 0}, 4);
        spinner.sceneObject().setName("Spinner");
        spinner.sceneObject().setRotation(engine::Quat::AboutZ(20));
        Put(engine, "checker", {2, 2}, {-1, -3, 0}, 4).sceneObject().setName("Leaving");

        engine::SceneObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& title =
            engine.CreateObject("Title", &canvas).AddComponent<engine::Text>("LAST LINE", 48);
        title.anchor = {0.3f, 0.3f};
        title.size = {400, 70};
        title.color = {1, 0.9f, 0.4f, 1};
        auto& steady =
            engine.CreateObject("Steady", &canvas).AddComponent<engine::Text>("SCORE 120", 30);
        steady.anchor = {0.3f, 0.2f};
        steady.size = {300, 50};
        steady.color = {0.4f, 1, 0.7f, 1};
        auto& button = engine.CreateObject("Start", &canvas).AddComponent<engine::Button>("START");
        button.anchor = {0.8f, 0.3f};
        button.color = {0.8f, 0.2f, 0.8f, 1};
        button.focused = true;
        auto& shade = engine.CreateObject("Shade", &canvas).AddComponent<engine::Image>();
        shade.anchor = {0.3f, 0.12f};
        shade.size = {500, 40};
        shade.color = {0, 0, 0, 0.5f};
        auto& badge = engine.CreateObject("Badge", &canvas).AddComponent<engine::Image>("ring");
        badge.anchor = {0.95f, 0.1f};
        badge.size = {40, 50};
    }

    // What a frame leaves behind must go: a picture moves on, a turned one too, one goes away,
    // a text grows shorter.
    static void Change(engine::Engine& engine) {
        engine::Scene& scene = engine.scene();
        scene.Find("Mover")->TranslateLocalAxes({1.5f, -0.5f, 0});
        scene.Find("Spinner")->TranslateLocalAxes({0.7f, 0.7f, 0});
        scene.Find("Leaving")->SetActive(!scene.Find("Leaving")->activeSelf());
        auto* title = scene.Find("Title")->GetComponent<engine::Text>();
        title->text = title->text.substr(0, title->text.size() - 2);
    }

    testing_support::EscapedExceptionCheck escapes;
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "renderer-match";
    std::string why;
};

int Difference(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The pixels of `a` that no pixel of `b` within `reach` matches.
int Unmatched(const Screenshot& a, const Screenshot& b, int reach) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            bool matched = false;
            for (int dy = -reach; dy <= reach && !matched; ++dy) {
                for (int dx = -reach; dx <= reach && !matched; ++dx) {
                    int nx = std::clamp(x + dx, 0, b.width() - 1);
                    int ny = std::clamp(y + dy, 0, b.height() - 1);
                    matched = Difference(a.at(x, y), b.at(nx, ny)) <= kChannelTolerance;
                }
            }
            count += matched ? 0 : 1;
        }
    }
    return count;
}

TEST_F(RendererMatchTest, BothRenderersDrawTheSamePicture) {
    auto software = Draw(engine::RendererChoice::Software, "software.png");
    ASSERT_NE(software, nullptr) << why;
    ASSERT_TRUE(software->ok());
    auto gpu = Draw(engine::RendererChoice::Gpu, "gpu.png");
    if (gpu == nullptr) {
        GTEST_SKIP() << "no GPU renderer to compare with: " << why;
    }
    ASSERT_TRUE(gpu->ok());
    ASSERT_EQ(software->width(), gpu->width());
    ASSERT_EQ(software->height(), gpu->height());

    EXPECT_LE(Unmatched(*software, *gpu, kEdgeReach), kMostCornerPixels);
    EXPECT_LE(Unmatched(*gpu, *software, kEdgeReach), kMostCornerPixels);
    EXPECT_EQ(Unmatched(*software, *gpu, kCornerReach), 0);
    EXPECT_EQ(Unmatched(*gpu, *software, kCornerReach), 0);
    // The picture is not empty: the background, a bar, a plain rectangle and a picture.
    EXPECT_LE(Difference(software->at(320, 30), {0, 0, 0}), 2);
    EXPECT_LE(Difference(software->at(320, 240), {26, 38, 77}), 2);
    EXPECT_LE(Difference(software->at(70, 110), {255, 0, 0}), 2);
}

// The software renderer draws the second and third frames only where they differ from the one
// before; that must give, pixel for pixel, the picture drawn whole.
TEST_F(RendererMatchTest, DrawingOnlyTheChangesGivesTheWholePicture) {
    auto changes = Draw(engine::RendererChoice::Software, "changes.png");
    ASSERT_NE(changes, nullptr) << why;
    ASSERT_TRUE(changes->ok());
    auto whole = Draw(engine::RendererChoice::Software, "whole.png", true);
    ASSERT_NE(whole, nullptr) << why;
    ASSERT_TRUE(whole->ok());

    int differing = 0;
    for (int y = 0; y < whole->height(); ++y) {
        for (int x = 0; x < whole->width(); ++x) {
            differing += Difference(changes->at(x, y), whole->at(x, y)) > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // Where the mover stood at first there is background again, and where it went, its ring.
    EXPECT_LE(Difference(changes->at(50, 285), {26, 38, 77}), 2);
    EXPECT_LE(Difference(changes->at(117, 300), {255, 64, 64}), 2);
}

}  // namespace
