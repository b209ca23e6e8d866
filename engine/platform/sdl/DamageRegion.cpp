/*
 * Keeps one bit for each tile of the view, row after row in 64-bit words, so that marking and
 * testing an area work on whole words. Pixel areas are first clipped to the view and turned into
 * tile spans, which Add and both tests then walk. Reset sizes the grid for a view. Seal reads the
 * marked bits into rectangles and lists them by row, so it has to follow the last Add before the
 * rectangles are used.
 */
#include "engine/platform/sdl/DamageRegion.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kWordBits = 64;

// Rounds up, so that a tile the edge cuts still counts: 17 pixels give (17 + 7) / 8 = 3 tiles.
int Tiles(int pixels) {
    return (pixels + DamageRegion::kTile - 1) / DamageRegion::kTile;
}

}  // namespace

void DamageRegion::Reset(const SDL_Rect& view) {
    view_ = view;
    columns_ = Tiles(std::max(view.w, 0));
    rows_ = Tiles(std::max(view.h, 0));
    // Each row starts on a word of its own, so row * words_ + word finds it: 100 columns take 163
    // / 64 = 2 words, and the last 28 bits are never set.
    words_ = (columns_ + kWordBits - 1) / kWordBits;
    bits_.assign(static_cast<std::size_t>(rows_ * words_), 0);
    marked_ = 0;
    rects_.clear();
}

bool DamageRegion::TilesOf(const SDL_Rect& area, Span& span) const {
    int left = std::max(area.x, view_.x) - view_.x;
    int top = std::max(area.y, view_.y) - view_.y;
    int right = std::min(area.x + area.w, view_.x + view_.w) - view_.x;
    int bottom = std::min(area.y + area.h, view_.y + view_.h) - view_.y;
    if (area.w <= 0 || area.h <= 0 || right <= left || bottom <= top) {
        return false;
    }
    // Spans include their last tile, while right and bottom lie one past the area. Pixels 4 up to
    // 16 thus give tiles 0 to 15 / 8 = 1, without the untouched tile 2.
    span = {top / kTile, (bottom - 1) / kTile, left / kTile, (right - 1) / kTile};
    return true;
}

// The bits of `word` that stand for the columns first..last.
std::uint64_t DamageRegion::ColumnMask(int word, int first, int last) const {
    // Columns 60 to 70 give bits 60 to 63 in word 0 and, with `from` raised from -4 to 0, bits 0
    // to 6 in word 1.
    int from = std::max(first - word * kWordBits, 0);
    int to = std::min(last - word * kWordBits, kWordBits - 1);
    if (to < from) {
        return 0;
    }
    // Shifting a 64-bit value by 64 is undefined, so a mask that reaches bit 63 is made
    // separately.
    std::uint64_t upTo =
        to == kWordBits - 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

template <typename RowTest>
bool DamageRegion::AnyRow(const Span& span, RowTest test) const {
    // Stops at the first word that passes the test: Touches looks for a marked bit, Holds for a
    // missing one.
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int word = span.firstColumn / kWordBits; word <= span.lastColumn / kWordBits; ++word) {
            std::uint64_t mask = ColumnMask(word, span.firstColumn, span.lastColumn);
            if (test(bits_[static_cast<std::size_t>(row * words_ + word)], mask)) {
                return true;
            }
        }
    }
    return false;
}

void DamageRegion::Add(const SDL_Rect& area) {
    rects_.clear();
    Span span{};
    if (!TilesOf(area, span)) {
        return;
    }
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int word = span.firstColumn / kWordBits; word <= span.lastColumn / kWordBits; ++word) {
            std::uint64_t& bits = bits_[static_cast<std::size_t>(row * words_ + word)];
            // Only bits not yet set are counted, so overlapping areas leave marked_ equal to the
            // number of marked tiles.
            std::uint64_t added = ColumnMask(word, span.firstColumn, span.lastColumn) & ~bits;
            marked_ += __builtin_popcountll(added);
            bits |= added;
        }
    }
}

bool DamageRegion::Touches(const SDL_Rect& area) const {
    Span span{};
    return marked_ > 0 && TilesOf(area, span) &&
           AnyRow(span, [](std::uint64_t bits, std::uint64_t mask) { return (bits & mask) != 0; });
}

bool DamageRegion::Holds(const SDL_Rect& area) const {
    Span span{};
    // An area that reaches no tile of the view has nothing unmarked, so it counts as held.
    return !TilesOf(area, span) || !AnyRow(span, [](std::uint64_t bits, std::uint64_t mask) {
        return (bits & mask) != mask;
    });
}

// The first column at or after `column` in `row` that is marked (or, with `marked` false, that
// is not), or columns_ when there is none.
int DamageRegion::NextMarked(int row, int column, bool marked) const {
    while (column < columns_) {
        int word = column / kWordBits;
        std::uint64_t bits = bits_[static_cast<std::size_t>(row * words_ + word)];
        // Inverting lets one search find either kind, and the shift drops the columns before
        // `column`, so the lowest set bit is the distance to go.
        bits = (marked ? bits : ~bits) >> (column % kWordBits);
        if (bits != 0) {
            return std::min(column + __builtin_ctzll(bits), columns_);
        }
        column = (word + 1) * kWordBits;
    }
    return columns_;
}

void DamageRegion::Seal() {
    rects_.clear();
    // The leading 0 gives row 0 a start too; with one end added per row, there are rows_ + 1
    // entries.
    rowStart_.assign(1, 0);
    rowRects_.clear();
    // The rectangles the last row's runs stretched, and this row's.
    std::vector<int>& above = runs_[0];
    std::vector<int>& here = runs_[1];
    above.clear();
    for (int row = 0; row < rows_; ++row) {
        here.clear();
        for (int first = NextMarked(row, 0, true); first < columns_;) {
            int end = NextMarked(row, first, false);
            SDL_Rect run{view_.x + first * kTile, view_.y + row * kTile, (end - first) * kTile,
                         kTile};
            // Only a run with the same left edge and width in the row directly above is stretched:
            // columns 2 to 4 marked in rows 0 and 1 become one rectangle 24 wide and 16 high.
            auto same = std::find_if(above.begin(), above.end(), [&](int i) {
                return rects_[i].x == run.x && rects_[i].w == run.w;
            });
            if (same != above.end()) {
                rects_[*same].h += kTile;
                here.push_back(*same);
            } else {
                here.push_back(static_cast<int>(rects_.size()));
                rects_.push_back(run);
            }
            first = NextMarked(row, end, true);
        }
        rowRects_.insert(rowRects_.end(), here.begin(), here.end());
        rowStart_.push_back(static_cast<int>(rowRects_.size()));
        std::swap(above, here);
    }
    // Cutting waits until the end, since the runs above are matched and stretched in whole tiles.
    for (SDL_Rect& r : rects_) {
        SDL_Rect whole = r;
        SDL_IntersectRect(&whole, &view_, &r);
    }
}

double DamageRegion::share() const {
    // A view without tiles counts as wholly marked, which also avoids dividing by zero.
    if (columns_ == 0 || rows_ == 0) {
        return 1.0;
    }
    return static_cast<double>(marked_) / static_cast<double>(columns_ * rows_);
}

}  // namespace engine
