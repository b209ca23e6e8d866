#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// The parts of the view a frame draws again, kept as square tiles: a change marks every tile it
// reaches, and asking whether something meets the marked tiles costs a few bit tests per row of
// tiles, however many changes there were. Drawn, the marked tiles become rectangles that never
// overlap, so each pixel is drawn once however many changes share it.
class DamageRegion {
public:
    static constexpr int kTile = 8;

    explicit DamageRegion(const SDL_Rect& view = {}) { Reset(view); }

    // Nothing marked, over `view`; the memory of earlier frames is kept for the next.
    void Reset(const SDL_Rect& view);

    // Marks the tiles `area` reaches within the view.
    void Add(const SDL_Rect& area);
    bool empty() const { return marked_ == 0; }
    // Whether `area` reaches into a marked tile.
    bool Touches(const SDL_Rect& area) const;
    // Whether every tile `area` reaches within the view is marked.
    bool Holds(const SDL_Rect& area) const;
    // Turns the marked tiles into rectangles that never overlap, cut to the view: runs of tiles
    // along a row, each stretched down over the rows below it that have the same run. Marking
    // more afterwards takes them back.
    void Seal();
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    // Calls `f` with each sealed rectangle that `area` meets, looking only at the rows of tiles
    // `area` reaches.
    template <typename F>
    void ForEachRectMeeting(const SDL_Rect& area, F f) const {
        Span span{};
        if (!TilesOf(area, span)) {
            return;
        }
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            for (int i = rowStart_[row]; i < rowStart_[row + 1]; ++i) {
                const SDL_Rect& r = rects_[rowRects_[i]];
                // A rectangle over several rows is met once, in the first of them it shares.
                bool first = row == span.firstRow || r.y > view_.y + (row - 1) * kTile;
                if (first && r.x < area.x + area.w && area.x < r.x + r.w && r.y < area.y + area.h &&
                    area.y < r.y + r.h) {
                    f(r);
                }
            }
        }
    }
    // The share of the view's pixels that are marked.
    double share() const;
    const SDL_Rect& view() const { return view_; }

private:
    struct Span {
        int firstRow, lastRow, firstColumn, lastColumn;
    };
    // The tiles `area` reaches within the view; false when none.
    bool TilesOf(const SDL_Rect& area, Span& span) const;
    int NextMarked(int row, int column, bool marked) const;
    template <typename RowTest>
    bool AnyRow(const Span& span, RowTest test) const;
    std::uint64_t ColumnMask(int word, int first, int last) const;

    SDL_Rect view_;
    int columns_ = 0;
    int rows_ = 0;
    int words_ = 0;  // per row of tiles, a bit for each column
    std::vector<std::uint64_t> bits_;
    int marked_ = 0;
    // Sealed: the rectangles, and for each row of tiles those over it (rowRects_ from
    // rowStart_[row] to rowStart_[row + 1]).
    std::vector<SDL_Rect> rects_;
    std::vector<int> rowStart_;
    std::vector<int> rowRects_;
    std::vector<int> runs_[2];
};

}  // namespace engine
