/*
 * Marks changed areas on a grid of tiles laid over a view, then seals them into rectangles that
 * can be listed or searched. Touches and Holds answer from the marked tiles, before or after
 * sealing, while the rectangles are read after Seal. The view starts off the window's corner and
 * ends in part tiles, so the tests also try the offset and the clipping at its edges.
 */
#include "engine/platform/sdl/DamageRegion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::DamageRegion;
constexpr int kTile = DamageRegion::kTile;

// A view off the window's corner and not a whole number of tiles across or down.
constexpr SDL_Rect kView{10, 20, 20 * kTile + 3, 10 * kTile + 5};

// The right and bottom edges are outside, so rectangles that share an edge do not both hold a
// pixel.
bool Inside(const SDL_Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// How many of the sealed rectangles hold the pixel.
int Covering(const DamageRegion& damage, int x, int y) {
    int count = 0;
    for (const SDL_Rect& r : damage.rects()) {
        count += Inside(r, x, y) ? 1 : 0;
    }
    return count;
}

TEST(DamageRegion, MarksTheTilesAChangeReachesAndNothingOutsideTheView) {
    DamageRegion damage(kView);
    EXPECT_TRUE(damage.empty());
    // Three pixels within the second tile of the first row mark that whole tile, from kTile to 2 *
    // kTile - 1. The area added next lies outside the view and marks nothing.
    damage.Add({kView.x + kTile + 2, kView.y + 1, 3, 3});
    damage.Add({kView.x - 50, kView.y - 50, 20, 20});
    EXPECT_FALSE(damage.empty());
    EXPECT_TRUE(damage.Touches({kView.x + kTile, kView.y, 1, 1}));
    EXPECT_TRUE(damage.Touches({kView.x + 2 * kTile - 1, kView.y + kTile - 1, 1, 1}));
    EXPECT_FALSE(damage.Touches({kView.x + 2 * kTile, kView.y, 1, 1}));
    EXPECT_FALSE(damage.Touches({kView.x, kView.y, kTile, kTile}));
    EXPECT_FALSE(damage.Touches({kView.x - 50, kView.y - 50, 20, 20}));
    EXPECT_FALSE(damage.Touches({kView.x + kTile, kView.y, 0, 5})) << "an empty area meets nothing";
    // Twenty tiles and 3 pixels across make 21 columns, and ten tiles and 5 pixels down make 11
    // rows; one tile of the 231 is marked.
    EXPECT_DOUBLE_EQ(damage.share(), 1.0 / (21 * 11));
}

TEST(DamageRegion, HoldsAnAreaOnlyWhenEveryTileOfItInTheViewIsMarked) {
    DamageRegion damage(kView);
    damage.Add({kView.x, kView.y, 2 * kTile, kTile});
    EXPECT_TRUE(damage.Holds({kView.x + 1, kView.y + 1, 2 * kTile - 2, kTile - 2}));
    // Starts 30 pixels before the view and is 31 wide, so a single pixel of it, the view's first,
    // is inside.
    EXPECT_TRUE(damage.Holds({kView.x - 30, kView.y - 30, 31, 31})) << "its part in the view is";
    // Starting one pixel in, this width reaches pixel 2 * kTile, the first of an unmarked third
    // column.
    EXPECT_FALSE(damage.Holds({kView.x + 1, kView.y + 1, 2 * kTile, 2}));
    EXPECT_TRUE(damage.Holds({0, 0, 5, 5})) << "nothing of it is in the view";
}

TEST(DamageRegion, SealedRectanglesCoverEveryMarkedPixelOnceAndStayInTheView) {
    DamageRegion damage(kView);
    // Starting 5 pixels in, three tiles' length ends inside a fourth, both across and down.
    damage.Add({kView.x + 5, kView.y + 5, 3 * kTile, 3 * kTile});  // a block over four rows
    damage.Add({kView.x + 10 * kTile, kView.y + kTile, kTile, kTile});
    damage.Add({kView.x + kView.w - 2, kView.y + kView.h - 2, 40, 40});  // the cut corner
    damage.Seal();
    // Goes two pixels beyond the view on each side, to catch rectangles that stick out. A count of
    // 2 would mean overlapping rectangles, and 0 on a marked pixel a gap.
    for (int y = kView.y - 2; y < kView.y + kView.h + 2; ++y) {
        for (int x = kView.x - 2; x < kView.x + kView.w + 2; ++x) {
            bool marked = Inside(kView, x, y) && damage.Touches({x, y, 1, 1});
            ASSERT_EQ(Covering(damage, x, y), marked ? 1 : 0) << "at " << x << ", " << y;
        }
    }
    // The block's four rows of four tiles stretch one run down: one rectangle, not four.
    EXPECT_EQ(damage.rects().size(), 3u);
}

// The first rectangle spans four rows and the area meets it in each of them, yet it must be handed
// over once. With the single tile in the sixth column that makes two.
TEST(DamageRegion, MeetsEachRectangleOnceFromAnAreaOverSeveralRows) {
    DamageRegion damage(kView);
    damage.Add({kView.x, kView.y, 2 * kTile, 4 * kTile});
    damage.Add({kView.x + 5 * kTile, kView.y + 2 * kTile, kTile, kTile});
    damage.Seal();
    std::vector<SDL_Rect> met;
    damage.ForEachRectMeeting({kView.x + 1, kView.y + 1, 6 * kTile, 4 * kTile},
                              [&](const SDL_Rect& r) { met.push_back(r); });
    ASSERT_EQ(met.size(), 2u);
    met.clear();
    // The fourth column lies between the two rectangles, so nothing is met.
    damage.ForEachRectMeeting({kView.x + 3 * kTile, kView.y, kTile, 4 * kTile},
                              [&](const SDL_Rect& r) { met.push_back(r); });
    EXPECT_TRUE(met.empty());
}

TEST(DamageRegion, ResetForgetsWhatWasMarked) {
    DamageRegion damage(kView);
    damage.Add(kView);
    damage.Seal();
    // The part tiles at the edges count as whole ones, so a fully marked view gives exactly 1.
    EXPECT_DOUBLE_EQ(damage.share(), 1.0);
    damage.Reset(kView);
    EXPECT_TRUE(damage.empty());
    EXPECT_FALSE(damage.Touches(kView));
    // Sealing again after the reset must give no rectangles, neither new ones nor those of the
    // earlier seal.
    damage.Seal();
    EXPECT_TRUE(damage.rects().empty());
}

}  // namespace
