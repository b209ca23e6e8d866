// A frame drawn only where its list differs from the last one's must leave the same pixels as
// the frame drawn whole. Drawn by SDL's software renderer into plain memory: no display needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/sdl/DamageRegion.h"
#include "engine/platform/sdl/SdlDrawList.h"

namespace {

using engine::DamageRegion;
using engine::SdlDrawList;

constexpr int kWidth = 160;
constexpr int kHeight = 96;
constexpr SDL_Rect kView{0, 0, kWidth, kHeight};
constexpr SDL_Color kBackground{20, 30, 60, 255};

// Memory to draw in, with a software renderer over it.
struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    // A hidden window's own pixels, drawn in by a renderer that queues its drawing until it is
    // needed, as the game's window does.
    explicit Canvas(SDL_Window* hidden) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer = SDL_CreateRenderer(hidden, -1, SDL_RENDERER_SOFTWARE);
        window = hidden;
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        if (window == nullptr) {
            SDL_FreeSurface(surface);
        }
    }
    // The window's pixels are known once the renderer has drawn in them.
    SDL_Surface* pixels() {
        if (window != nullptr) {
            SDL_RenderFlush(renderer);
            surface = SDL_GetWindowSurface(window);
        }
        return surface;
    }
    // With `straight`, opaque bands of rows are written into the memory without SDL.
    void DrawWhole(const SdlDrawList& list, bool straight = false) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
        SDL_RenderClear(renderer);
        list.Draw(renderer, straight ? pixels() : nullptr);
        SDL_RenderFlush(renderer);
    }
    void DrawChanges(const SdlDrawList& list, const DamageRegion& damage, bool straight = false) {
        list.Draw(renderer, damage, kBackground, straight ? pixels() : nullptr);
        SDL_RenderFlush(renderer);
    }
    int PixelsDifferingFrom(Canvas& other) {
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                differing += at(x, y) != other.at(x, y) ? 1 : 0;
            }
        }
        return differing;
    }
    // As the window draws a whole frame: the background only where nothing opaque covers it.
    void DrawWholeUncovered(const SdlDrawList& list) {
        list.FillUncovered(renderer, kView, kBackground);
        list.Draw(renderer);
        SDL_RenderFlush(renderer);
    }
    std::uint32_t at(int x, int y) {
        pixels();
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;
};

// A picture of a few pixels in four colours, some of them half see-through, for the renderer.
SDL_Texture* Picture(SDL_Renderer* renderer) {
    static const std::uint32_t pixels[] = {0xffff0000, 0x80ffff00, 0xff00ff00, 0xff0000ff,
                                           0xff00ffff, 0xffffffff, 0x4000ff00, 0xffff00ff,
                                           0xff808080, 0xffff8000, 0xff0080ff, 0x80ffffff};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), 4, 3,
                                                        32, 16, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// Writes a frame's list: `t` is the picture, made for the renderer that will draw the list.
using Frame = std::function<void(SdlDrawList&, SDL_Texture* t)>;

struct Case {
    std::string name;
    Frame before;
    Frame after;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

void Still(SdlDrawList& list, SDL_Texture* t) {
    list.Fill({10, 10, 30, 20}, {0.8f, 0.2f, 0.2f, 1});
    list.Copy(t, {50, 8, 40, 30}, {1, 1, 1, 1}, false);  // scaled ten times
    list.CopyTurned(t, {100, 20, 24, 18}, 30, 0, {1, 1, 1, 1}, false);
    SDL_Rect row{0, 1, 4, 1};
    list.CopyRows(t, row, {10, 60, 4, 12}, false, 0);
}

const Case kCases[] = {
    {"NothingChanges", Still, Still},
    {"AFillMovesAcrossAScaledPicture",
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.Fill({44, 20, 8, 8}, {0, 1, 0, 0.5f});
     },
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.Fill({60, 24, 8, 8}, {0, 1, 0, 0.5f});
     }},
    {"AFillMovesOverATurnedPicture",
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.Fill({96, 30, 6, 6}, {1, 1, 1, 1});
     },
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.Fill({110, 28, 6, 6}, {1, 1, 1, 1});
     }},
    {"AFillPassesUnderABandAcrossTheView",
     [](SdlDrawList& l, SDL_Texture* t) {
         l.Fill({20, 30, 10, 30}, {1, 0, 0, 1});
         SDL_Rect row{0, 1, 4, 1};
         l.CopyRows(t, row, {-2, 40, kWidth + 4, 8}, true, 0);
         l.Fill({60, 36, 10, 20}, {0, 1, 0, 0.5f});
     },
     [](SdlDrawList& l, SDL_Texture* t) {
         l.Fill({24, 30, 10, 30}, {1, 0, 0, 1});
         SDL_Rect row{0, 1, 4, 1};
         l.CopyRows(t, row, {-2, 40, kWidth + 4, 8}, true, 0);
         l.Fill({64, 36, 10, 20}, {0, 1, 0, 0.5f});
     }},
    {"APictureTurnsPaleInPlace",
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.Copy(t, {130, 60, 4, 3}, {1, 1, 1, 1}, false);
     },
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.Copy(t, {130, 60, 4, 3}, {1, 1, 1, 0.4f}, false);
     }},
    {"APictureInTheMiddleGoes",
     [](SdlDrawList& l, SDL_Texture* t) {
         l.Fill({10, 10, 30, 20}, {0.8f, 0.2f, 0.2f, 1});
         l.Copy(t, {20, 15, 4, 3}, {1, 1, 1, 1}, false);
         l.Copy(t, {120, 60, 4, 3}, {1, 1, 1, 1}, false);
     },
     [](SdlDrawList& l, SDL_Texture* t) {
         l.Fill({10, 10, 30, 20}, {0.8f, 0.2f, 0.2f, 1});
         l.Copy(t, {120, 60, 4, 3}, {1, 1, 1, 1}, false);
     }},
    {"TwoOverlappingFillsSwapOrder",
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.Fill({70, 50, 20, 20}, {1, 0, 0, 1});
         l.Fill({80, 60, 20, 20}, {0, 0, 1, 1});
     },
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.Fill({80, 60, 20, 20}, {0, 0, 1, 1});
         l.Fill({70, 50, 20, 20}, {1, 0, 0, 1});
     }},
    {"ABandOfRowsSwaysSideways",
     [](SdlDrawList& l, SDL_Texture* t) {
         l.Fill({0, 50, 80, 30}, {0.3f, 0.3f, 0.3f, 1});
         SDL_Rect row{0, 2, 4, 1};
         l.CopyRows(t, row, {12, 55, 4, 9}, false, 0);
     },
     [](SdlDrawList& l, SDL_Texture* t) {
         l.Fill({0, 50, 80, 30}, {0.3f, 0.3f, 0.3f, 1});
         SDL_Rect row{0, 2, 4, 1};
         l.CopyRows(t, row, {14, 55, 4, 9}, false, 0);
     }},
    {"AGlowSwellsAtTheEdgeOfTheView",
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.CopyAdded(t, {150, 80, 16, 12}, {1, 1, 1, 0.5f});
     },
     [](SdlDrawList& l, SDL_Texture* t) {
         Still(l, t);
         l.CopyAdded(t, {148, 78, 20, 15}, {1, 1, 1, 0.5f});
     }},
};

class DrawingChanges : public ::testing::TestWithParam<Case> {};

TEST_P(DrawingChanges, LeaveThePixelsOfTheWholeFrame) {
    Canvas changes;
    Canvas whole;
    ASSERT_NE(changes.renderer, nullptr) << SDL_GetError();
    ASSERT_NE(whole.renderer, nullptr) << SDL_GetError();
    SDL_Texture* forChanges = Picture(changes.renderer);
    SDL_Texture* forWhole = Picture(whole.renderer);
    SdlDrawList before;
    SdlDrawList after;
    GetParam().before(before, forChanges);
    GetParam().after(after, forChanges);
    SdlDrawList afterWhole;
    GetParam().after(afterWhole, forWhole);

    changes.DrawWhole(before);
    after.FindCoveredRows(kView);
    DamageRegion damage(kView);
    after.AddChangesFrom(before, damage);
    after.HoldWholeWhatCutsWouldChange(damage);
    damage.Seal();
    EXPECT_LT(damage.share(), 0.5) << "the changes alone are drawn again";
    changes.DrawChanges(after, damage);
    whole.DrawWhole(afterWhole);

    EXPECT_EQ(changes.PixelsDifferingFrom(whole), 0);
    SDL_DestroyTexture(forChanges);
    SDL_DestroyTexture(forWhole);
}

// Drawn whole, a frame clears only the rows no opaque command covers from side to side.
TEST(DrawList, ClearsOnlyWhereTheBackgroundShows) {
    Canvas uncovered;
    Canvas cleared;
    SDL_Texture* forUncovered = Picture(uncovered.renderer);
    SDL_Texture* forCleared = Picture(cleared.renderer);
    auto write = [](SdlDrawList& l, SDL_Texture* t) {
        SDL_Rect row{0, 0, 4, 1};
        l.CopyRows(t, row, {0, 10, kWidth, 20}, true, 0);      // opaque across: covers
        l.CopyRows(t, row, {0, 40, kWidth - 1, 10}, true, 0);  // a pixel short: does not
        l.Fill({0, 60, kWidth, 10}, {1, 1, 1, 0.5f});          // see-through: does not
    };
    SdlDrawList list;
    write(list, forUncovered);
    SdlDrawList reference;
    write(reference, forCleared);
    // What the last frame left: none of it may show through.
    SDL_SetRenderDrawColor(uncovered.renderer, 255, 0, 255, 255);
    SDL_RenderClear(uncovered.renderer);
    list.FindCoveredRows(kView);
    uncovered.DrawWholeUncovered(list);
    cleared.DrawWhole(reference);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(uncovered.at(x, y), cleared.at(x, y)) << "at " << x << ", " << y;
        }
    }
    SDL_DestroyTexture(forUncovered);
    SDL_DestroyTexture(forCleared);
}

INSTANTIATE_TEST_SUITE_P(Lists, DrawingChanges, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(DrawListChanges, AreTheReachOfWhatMovedWentOrCame) {
    SdlDrawList before;
    before.Fill({0, 0, 8, 8}, {1, 0, 0, 1});
    before.Fill({40, 40, 8, 8}, {0, 1, 0, 1});
    before.Fill({80, 0, 8, 8}, {0, 0, 1, 1});
    SdlDrawList after;
    after.Fill({0, 0, 8, 8}, {1, 0, 0, 1});
    after.Fill({80, 0, 8, 8}, {0, 0, 1, 1});
    after.Fill({120, 80, 8, 8}, {1, 1, 1, 1});

    DamageRegion damage(kView);
    after.AddChangesFrom(before, damage);
    damage.Seal();
    ASSERT_EQ(damage.rects().size(), 2u);
    EXPECT_TRUE(damage.Holds({40, 40, 8, 8}));
    EXPECT_TRUE(damage.Holds({120, 80, 8, 8}));
    EXPECT_FALSE(damage.Touches({0, 0, 8, 8}));
    EXPECT_FALSE(damage.Touches({80, 0, 8, 8}));
}

// A band as wide as the view and a little more, as the gas cloud's rows are, in a texture the
// program writes: the kind whose rows are copied straight into the window's pixels.
constexpr int kBandWidth = kWidth + 6;

SDL_Texture* Band(SDL_Renderer* renderer, Uint32 format, bool seeThrough) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, kBandWidth, 3);
    void* pixels = nullptr;
    int pitch = 0;
    if (t == nullptr || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        return t;
    }
    for (int y = 0; y < 3; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < kBandWidth; ++x) {
            std::uint32_t alpha = seeThrough ? 0x80u : 0xffu;
            row[x] = alpha << 24 | static_cast<std::uint32_t>(x * 3 % 256) << 16 |
                     static_cast<std::uint32_t>(y * 90) << 8 | static_cast<std::uint32_t>(255 - x);
        }
    }
    SDL_UnlockTexture(t);
    return t;
}

struct RowsCase {
    std::string name;
    bool seeThrough;
    SDL_Rect source;
    SDL_Rect at;
    // Where the drawing is cut, as a frame drawn only where it changed cuts it; none for whole.
    SDL_Rect cut;
};

void PrintTo(const RowsCase& c, std::ostream* out) {
    *out << c.name;
}

const RowsCase kRowsCases[] = {
    {"AnOpaqueBandAcrossTheView", false, {0, 1, kBandWidth, 1}, {-3, 20, kBandWidth, 12}, {}},
    {"AnOpaqueBandCutByTheChanges",
     false,
     {0, 2, kBandWidth, 1},
     {-3, 20, kBandWidth, 12},
     {30, 24, 48, 40}},
    {"AnOpaqueBandStartingPartWay", false, {10, 0, 40, 1}, {70, 40, 40, 30}, {}},
    {"AStretchedRow", false, {0, 1, 8, 1}, {-3, 20, kBandWidth, 12}, {}},
    {"ASeeThroughBand", true, {0, 1, kBandWidth, 1}, {-3, 20, kBandWidth, 12}, {}},
};

class DrawingRows : public ::testing::TestWithParam<RowsCase> {};

// Two windows of SDL's display-less video driver, for the time of a test.
struct HiddenWindows {
    HiddenWindows() {
        // The driver is there only when asked for by name.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_VideoInit("dummy") != 0) {
            return;
        }
        for (SDL_Window*& w : windows) {
            w = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        }
    }
    HiddenWindows(const HiddenWindows&) = delete;
    HiddenWindows& operator=(const HiddenWindows&) = delete;
    ~HiddenWindows() {
        for (SDL_Window* w : windows) {
            if (w != nullptr) {
                SDL_DestroyWindow(w);
            }
        }
        SDL_VideoQuit();
    }
    SDL_Window* windows[2] = {nullptr, nullptr};
};

// Whether SDL copies a band's rows or the list writes them itself, the pixels are the same, and
// what is drawn before and after the band keeps its order with it.
TEST_P(DrawingRows, StraightIntoThePixelsAsSdlWouldDrawThem) {
    const RowsCase& c = GetParam();
    HiddenWindows hidden;
    ASSERT_NE(hidden.windows[0], nullptr) << SDL_GetError();
    ASSERT_NE(hidden.windows[1], nullptr) << SDL_GetError();
    Canvas straight(hidden.windows[0]);
    Canvas bySdl(hidden.windows[1]);
    ASSERT_NE(straight.renderer, nullptr) << SDL_GetError();
    ASSERT_NE(bySdl.renderer, nullptr) << SDL_GetError();
    const Uint32 format = SDL_GetWindowPixelFormat(hidden.windows[0]);
    auto write = [&c](SdlDrawList& l, SDL_Texture* band) {
        l.Fill({20, 10, 40, 40}, {1, 0, 0, 1});
        l.CopyRows(band, c.source, c.at, !c.seeThrough, 0);
        l.Fill({50, 26, 30, 30}, {0, 1, 0, 0.5f});
    };
    SDL_Texture* forStraight = Band(straight.renderer, format, c.seeThrough);
    SDL_Texture* forSdl = Band(bySdl.renderer, format, c.seeThrough);
    ASSERT_NE(forStraight, nullptr) << SDL_GetError();
    ASSERT_NE(forSdl, nullptr) << SDL_GetError();
    SdlDrawList list;
    write(list, forStraight);
    SdlDrawList reference;
    write(reference, forSdl);
    if (c.cut.w > 0) {
        DamageRegion damage(kView);
        damage.Add(c.cut);
        damage.Seal();
        straight.DrawWhole({});
        straight.DrawChanges(list, damage, true);
        bySdl.DrawWhole({});
        bySdl.DrawChanges(reference, damage);
    } else {
        straight.DrawWhole(list, true);
        bySdl.DrawWhole(reference);
    }
    EXPECT_EQ(straight.PixelsDifferingFrom(bySdl), 0);
    SDL_DestroyTexture(forStraight);
    SDL_DestroyTexture(forSdl);
}

INSTANTIATE_TEST_SUITE_P(Bands, DrawingRows, ::testing::ValuesIn(kRowsCases),
                         [](const auto& info) { return info.param.name; });

// A picture in the format text is kept in, with every kind of coverage: none, some and full.
SDL_Texture* Lettering(SDL_Renderer* renderer, int w, int h) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint32_t alpha = i % 5 == 0   ? 0
                              : i % 5 == 1 ? 255
                                           : static_cast<std::uint32_t>(i * 37 % 256);
        pixels[i] = alpha << 24 | static_cast<std::uint32_t>(i * 2654435761u >> 8 & 0xffffffu);
    }
    if (t != nullptr) {
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    }
    return t;
}

struct ScaledCase {
    std::string name;
    SDL_Rect at;
    engine::Color tint;
};

void PrintTo(const ScaledCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr int kLetteringWidth = 24;
constexpr int kLetteringHeight = 10;

const ScaledCase kScaledCases[] = {
    {"Grown", {30, 20, 37, 17}, {1, 1, 1, 1}},
    {"Shrunk", {10, 50, 17, 7}, {1, 1, 1, 1}},
    {"GrownTintedAndFading", {60, 30, 50, 31}, {1, 0.8f, 0.3f, 0.6f}},
};

// The same frame, with its scaled copy, written for two canvases in hidden windows: the first
// draws it straight into its pixels, the second as the test says.
class DrawingScaled : public ::testing::TestWithParam<ScaledCase> {
protected:
    void SetUp() override {
        ASSERT_NE(hidden.windows[0], nullptr) << SDL_GetError();
        ASSERT_NE(hidden.windows[1], nullptr) << SDL_GetError();
        straight = std::make_unique<Canvas>(hidden.windows[0]);
        other = std::make_unique<Canvas>(hidden.windows[1]);
        forStraight = Lettering(straight->renderer, kLetteringWidth, kLetteringHeight);
        forOther = Lettering(other->renderer, kLetteringWidth, kLetteringHeight);
        ASSERT_NE(forStraight, nullptr) << SDL_GetError();
        ASSERT_NE(forOther, nullptr) << SDL_GetError();
        Write(straightList, forStraight);
        Write(otherList, forOther);
    }
    void TearDown() override {
        SDL_DestroyTexture(forStraight);
        SDL_DestroyTexture(forOther);
    }
    // The frame: a fill under the copy, the copy, a see-through fill over both.
    void Write(SdlDrawList& l, SDL_Texture* t) const {
        l.Fill({20, 15, 60, 40}, {0.2f, 0.6f, 0.9f, 1});
        l.Copy(t, GetParam().at, GetParam().tint, false);
        l.Fill({40, 25, 30, 30}, {0, 1, 0, 0.5f});
    }
    int Differing(const SDL_Rect& within) {
        int differing = 0;
        for (int y = within.y; y < within.y + within.h; ++y) {
            for (int x = within.x; x < within.x + within.w; ++x) {
                // The window's pixels have no alpha: its byte is not looked at.
                differing +=
                    (straight->at(x, y) & 0xffffffu) != (other->at(x, y) & 0xffffffu) ? 1 : 0;
            }
        }
        return differing;
    }

    HiddenWindows hidden;
    std::unique_ptr<Canvas> straight;
    std::unique_ptr<Canvas> other;
    SDL_Texture* forStraight = nullptr;
    SDL_Texture* forOther = nullptr;
    SdlDrawList straightList;
    SdlDrawList otherList;
};

// Scaled and blended straight into the pixels, a copy looks as SDL draws it whole.
TEST_P(DrawingScaled, StraightIntoThePixelsAsSdlWouldDrawThem) {
    straight->DrawWhole(straightList, true);
    other->DrawWhole(otherList);
    EXPECT_EQ(Differing(kView), 0);
}

// Cut, as a frame drawn only where it changed cuts it, the copy keeps the pixels it has whole:
// SDL's own scaled copy would sample the picture from where the cut falls.
TEST_P(DrawingScaled, CutStraightKeepsThePixelsOfTheWholeCopy) {
    const SDL_Rect& at = GetParam().at;
    const SDL_Rect part{at.x + at.w / 3, at.y + 1, at.w / 2, at.h - 3};
    straight->DrawWhole({}, true);
    SDL_RenderSetClipRect(straight->renderer, &part);
    straightList.Draw(straight->renderer, straight->pixels());
    SDL_RenderSetClipRect(straight->renderer, nullptr);
    other->DrawWhole(otherList, true);
    EXPECT_EQ(Differing(part), 0);
}

INSTANTIATE_TEST_SUITE_P(Copies, DrawingScaled, ::testing::ValuesIn(kScaledCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
