// One frame of play as SDL's software renderer draws it into a 1280 x 720 picture in memory:
// whole, or only where it differs from the frame before (a few rows of the gas cloud swayed, the
// shots moved, an alien gone), with the cost of finding where that is.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/DamageRegion.h"
#include "engine/platform/sdl/SdlDrawList.h"

namespace {

using engine::DamageRegion;
using engine::SdlDrawList;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr SDL_Rect kView{0, 0, kWidth, kHeight};
constexpr SDL_Color kBackground{0, 0, 0, 255};
constexpr int kCloudRows = 56;
constexpr int kCloudRowHeight = 10;

struct Picture {
    Picture(SDL_Renderer* renderer, int w, int h, bool opaque) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = (opaque || i % 3 != 0 ? 0xff000000u : 0u) |
                        static_cast<std::uint32_t>(i * 2654435761u >> 8);
        }
        if (opaque) {
            // As the game prepares its opaque pictures: written into a texture of the
            // window's own format.
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                        SDL_TEXTUREACCESS_STREAMING, w, h);
            SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
            return;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        texture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
    }
    ~Picture() { SDL_DestroyTexture(texture); }
    SDL_Texture* texture;
};

struct Play {
    Play()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          cloud(renderer, 1350, kCloudRows, true),
          alien(renderer, 44, 34, false),
          shot(renderer, 6, 16, false) {}
    ~Play() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The frame `step` of play: the cloud's rows sway a pixel at a time, a few of them each
    // frame; the shots climb; one alien is gone from the second frame on.
    void Write(SdlDrawList& list, int step) {
        list.Clear();
        for (int row = 0; row < kCloudRows; ++row) {
            int sway = (row + step) % 12 < 6 ? (row % 4) : (row % 4) + 1;
            list.CopyRows(cloud.texture, {0, row, 1350, 1},
                          {-35 + sway, 40 + row * kCloudRowHeight, 1350, kCloudRowHeight}, true, 1);
        }
        for (int star = 0; star < 40; ++star) {
            list.Fill({(star * 397) % kWidth, (star * 211 + step) % kHeight, 4, 4},
                      {0.3f, 0.6f, 0.6f, 1});
        }
        for (int i = 0; i < 55; ++i) {
            if (step > 0 && i == 17) {
                continue;
            }
            list.Copy(alien.texture, {300 + (i % 11) * 54, 90 + (i / 11) * 40, 44, 34},
                      {1, 1, 1, 1}, false);
        }
        for (int i = 0; i < 3; ++i) {
            list.Copy(shot.texture, {400 + i * 200, 600 - step * 8 - i * 90, 6, 16}, {1, 1, 1, 1},
                      false);
        }
        list.FindCoveredRows(kView);
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Picture cloud;
    Picture alien;
    Picture shot;
};

void BM_DrawWholeFrame(benchmark::State& state) {
    Play play;
    SdlDrawList list;
    play.Write(list, 1);
    for (auto _ : state) {
        list.FillUncovered(play.renderer, kView, kBackground);
        list.Draw(play.renderer, play.surface);
        SDL_RenderFlush(play.renderer);
    }
}
BENCHMARK(BM_DrawWholeFrame);

// Where the second frame of play differs from the first, as the renderer finds it.
void FindChanges(const SdlDrawList& before, const SdlDrawList& after, DamageRegion& damage) {
    damage.Reset(kView);
    after.AddChangesFrom(before, damage);
    after.HoldWholeWhatCutsWouldChange(damage);
    damage.Seal();
}

// The first two frames of play, written down.
struct TwoFrames {
    TwoFrames() {
        play.Write(before, 0);
        play.Write(after, 1);
    }
    Play play;
    SdlDrawList before;
    SdlDrawList after;
    DamageRegion damage;
};

void BM_FindChanges(benchmark::State& state) {
    TwoFrames frames;
    for (auto _ : state) {
        FindChanges(frames.before, frames.after, frames.damage);
        benchmark::DoNotOptimize(frames.damage.share());
    }
    state.counters["share"] = frames.damage.share();
}
BENCHMARK(BM_FindChanges);

void BM_DrawOnlyChanges(benchmark::State& state) {
    TwoFrames frames;
    FindChanges(frames.before, frames.after, frames.damage);
    for (auto _ : state) {
        frames.after.Draw(frames.play.renderer, frames.damage, kBackground, frames.play.surface);
        SDL_RenderFlush(frames.play.renderer);
    }
}
BENCHMARK(BM_DrawOnlyChanges);

}  // namespace
