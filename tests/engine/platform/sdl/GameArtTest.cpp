// The game's own pixel art: every picture parses cleanly and draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelArtLibrary.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"

namespace {

// Checks the game's sprite files in three stages: they load without errors and stay within 16 x 16
// pixels, the aliens hold two unlike frames, and a renderer puts bright pixels where the sprites
// stand. The first two need only a picture library. The last opens a window, sets one sprite per
// name in a row, captures a frame to a PNG and reads it back, and is skipped where no window or
// renderer can be made.
const std::string kFolder = engine::DataFolder::Current().File("sprites");
const std::vector<std::string> kNames = {"alien_glider", "alien_shard",       "alien_watcher",
                                         "player_ship",  "player_projectile", "enemy_projectile",
                                         "explosion",    "limit_marker"};

class GameArtTest : public testing_support::EngineFixture {};

TEST_F(GameArtTest, EveryPictureParsesWithoutErrors) {
    engine::PixelArtLibrary library;
    // At least, not exactly: the folder may hold pictures that are not listed here, such as
    // star_near.
    EXPECT_GE(library.LoadFolder(kFolder), static_cast<int>(kNames.size()));
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
    for (const auto& name : kNames) {
        const engine::PixelArt* art = library.Find(name);
        ASSERT_NE(art, nullptr) << name;
        EXPECT_LE(art->width, 16) << name;
        EXPECT_LE(art->height, 16) << name;
    }
}

TEST_F(GameArtTest, EveryAlienMovesBetweenTwoFrames) {
    engine::PixelArtLibrary library;
    library.LoadFolder(kFolder);
    for (const char* name : {"alien_glider", "alien_shard", "alien_watcher"}) {
        const engine::PixelArt* art = library.Find(name);
        ASSERT_NE(art, nullptr) << name;
        ASSERT_EQ(art->frames(), 2) << name;
        // Frames lie one after the other in the pixels, so a 16 x 16 picture has 0 to 255 compared
        // with 256 to 511. The frame count is asserted first because the second range exists only
        // with two frames.
        const std::size_t frame = static_cast<std::size_t>(art->width * art->height);
        EXPECT_FALSE(std::equal(art->pixels.begin(), art->pixels.begin() + frame,
                                art->pixels.begin() + frame))
            << name << " shows the same picture twice";
    }
}

TEST_F(GameArtTest, EveryPictureDrawsOpaquePixelsAtItsPlace) {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SdlRenderer* renderer = nullptr;
    try {
        engine::SdlWindowOptions options;
        options.width = 1280;
        options.height = 720;
        auto& window = engine.AddSystem(std::make_unique<engine::SdlWindow>(options));
        engine::SdlRendererOptions drawing;
        drawing.spriteFolder = kFolder;
        renderer = &engine.AddSystem(std::make_unique<engine::SdlRenderer>(window, drawing));
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no display to draw on: " << e.what();
    }
    std::vector<engine::Vec2> places;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // Eight places run from -12 to 12.5. At 3.5 units apart, sprites 3 units wide leave half a
        // unit between them, so none lights its neighbour's square.
        engine::Vec2 at{-12.0f + 3.5f * static_cast<float>(i), 0};
        auto& s = Create(kNames[i]).AddComponent<engine::Sprite>(kNames[i], engine::Vec2{3, 3});
        s.sceneObject().setPosition({at.x, at.y, 0});
        places.push_back(at);
    }
    std::string path = testing::TempDir() + "game-art.png";
    // Asked for before the frame runs, as that frame is the one saved.
    engine::ScreenCapture::CaptureToFile(path);
    Frames(1);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGB24 fixes three bytes a pixel whatever the PNG held, which the pixel arithmetic below
    // relies on.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    engine::Viewport view = engine::Viewport::Letterbox(rgb->w, rgb->h);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        engine::Vec2 centre = engine::Camera::main().WorldToScreen(places[i], view);
        int lit = 0;
        // A square of 3 x 3 units around the sprite's centre.
        for (int dy = -67; dy < 67; ++dy) {
            for (int dx = -67; dx < 67; ++dx) {
                const auto* px = static_cast<const Uint8*>(rgb->pixels) +
                                 (static_cast<int>(centre.y) + dy) * rgb->pitch +
                                 (static_cast<int>(centre.x) + dx) * 3;
                // Adds one when the channels sum to more than 150: (60, 60, 40) counts, (50, 50,
                // 50) does not. The 400 asked for is about 2% of the 134 x 134 square.
                lit += px[0] + px[1] + px[2] > 150;
            }
        }
        EXPECT_GT(lit, 400) << kNames[i];
    }
    SDL_FreeSurface(rgb);
    EXPECT_GE(renderer->pictures().all().size(), kNames.size());
}

}  // namespace
