/*
 * Builds the leaderboard screen, with the standings side by side in tables of equal width, and
 * tells which listed game a touch picks. Table does the drawing from columns given as fractions of
 * its width, so one set of columns fits a single table or several. A row whose replay is kept also
 * gets a WatchRow object carrying its rank. WatchRowAt() searches the finished view for these, so
 * no separate list of touchable rows has to be kept in step with it.
 */
#include "engine/platform/local/LeaderboardView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiElement.h"

#include "engine/platform/local/ServiceListing.h"
#include "engine/platform/local/ViewLayout.h"

namespace engine {

namespace {

constexpr float kMargin = 50;
constexpr float kNameY = 222;
constexpr float kHeaderY = 178;
// Heights count upwards from the panel's middle. The tenth row stands at 142 - 9 * 32 = -146,
// clear of the best score's line at -204; a longer list needs these values looked at again.
constexpr float kFirstRowY = 142;
constexpr float kRowStep = 32;
constexpr float kRowSize = 22;
constexpr float kBestY = -204;
constexpr float kLatestY = -240;
constexpr float kWatchHintY = -268;

// Where a table's columns stand, as fractions of its width.
struct Column {
    const char* title;
    float from;
    float to;
    TextAlign align;
};
// In a table 1000 units wide, the rank takes 0 to 70 and the score 90 to 350.
constexpr Column kRank{"#", 0.0f, 0.07f, TextAlign::Right};
constexpr Column kScore{"SCORE", 0.09f, 0.35f, TextAlign::Right};
constexpr Column kWaves{"WAVES", 0.37f, 0.51f, TextAlign::Right};
constexpr Column kLength{"LENGTH", 0.53f, 0.67f, TextAlign::Right};
constexpr Column kDate{"DATE", 0.72f, 0.94f, TextAlign::Left};
// Has no title, so Standing() leaves it out of the header.
constexpr Column kWatch{"", 0.94f, 1.0f, TextAlign::Right};
constexpr const char* kWatchMark = "\u25B6";

// The area of a row whose game can be watched; the view's pick finds it under a touch.
class WatchRow : public UiElement {
public:
    // Copied from the ScoreEntry; WatchRowAt() hands it back.
    int rank = 0;
};

class Table {
public:
    Table(const ViewLayout& layout, float left, float width)
        : layout_(layout), left_(left), width_(width) {}

    void Cell(const Column& c, const std::string& text, float y, Color color, float size) const {
        layout_.Label(text, left_ + c.from * width_, y, (c.to - c.from) * width_, size, color,
                      c.align);
    }
    void Row(const ScoreEntry& e, float y, Color color) const {
        Cell(kRank, std::to_string(e.rank), y, color, kRowSize);
        Cell(kScore, listing::Score(e.score), y, color, kRowSize);
        Cell(kWaves, listing::Waves(e.details.wavesReached), y, color, kRowSize);
        Cell(kLength, listing::Length(e.details.gameSeconds), y, color, kRowSize);
        // Cuts the seconds off a date written as "YYYY-MM-DD HH:MM:SS". A shorter text is shown
        // whole.
        Cell(kDate, e.date.substr(0, 16), y, color, kRowSize);
        if (e.replayKept) {
            Cell(kWatch, kWatchMark, y, ViewLayout::kAccent, kRowSize);
            // The area spans the table's full width, so a touch anywhere on the row counts and not
            // just one on the mark. Like the boxes, it hangs under the view's root, where
            // WatchRowAt() looks for it.
            SceneObject& area = Engine::Get().CreateObject("WatchRow", &layout_.root());
            auto& row = area.AddComponent<WatchRow>();
            row.rank = e.rank;
            row.size = {width_, kRowStep};
            area.setLocalPosition({left_ + width_ / 2, y, 0});
        }
    }
    void Line(const std::string& text, float y, Color color, float size) const {
        layout_.Label(text, left_, y, width_, size, color, TextAlign::Center);
    }

    void Standing(const LeaderboardStanding& s) const {
        Line(listing::BoardName(s), kNameY, ViewLayout::kAccent, 28);
        // Has to return before the lines below, since best() is null when there are no scores.
        if (s.top.empty()) {
            Line("NO SCORES YET: FINISH A GAME TO SET ONE", 0, ViewLayout::kDim, 24);
            return;
        }
        for (const Column* c : {&kRank, &kScore, &kWaves, &kLength, &kDate}) {
            Cell(*c, c->title, kHeaderY, ViewLayout::kDim, 18);
        }
        for (const ScoreEntry& e : s.top) {
            // Placed by rank, not by position in the list: rank 1 at 142, rank 3 at 142 - 2 * 32 =
            // 78.
            float y = kFirstRowY - kRowStep * static_cast<float>(e.rank - 1);
            // A latest score too low for the list matches no row here, but still gets its own line
            // at the bottom.
            bool latest = s.latest && s.latest->rank == e.rank;
            if (latest) {
                Color lit = ViewLayout::kAccent;
                lit.a = 0.22f;
                // Added before the row's texts so that it lies behind them, and 4 units lower than
                // a row is high, which keeps it apart from its neighbours.
                layout_.Box(left_, y, width_, kRowStep - 4, lit);
            }
            Row(e, y, latest ? ViewLayout::kGold : ViewLayout::kText);
        }
        if (std::any_of(s.top.begin(), s.top.end(),
                        [](const ScoreEntry& e) { return e.replayKept; })) {
            Line(fmt::format("TOUCH A GAME MARKED {} TO WATCH IT", kWatchMark), kWatchHintY,
                 ViewLayout::kDim, 17);
        }
        Line(fmt::format("YOUR BEST  {}  ({})", listing::Score(s.best()->score),
                         listing::Place(*s.best(), s.scoreCount)),
             kBestY, ViewLayout::kText, 24);
        if (s.latest) {
            Line(fmt::format("LATEST GAME  {}  ({})", listing::Score(s.latest->score),
                             listing::Place(*s.latest, s.scoreCount)),
                 kLatestY, ViewLayout::kGold, 24);
        }
    }

private:
    // Borrowed, so the layout must outlive the table. BuildLeaderboardView() keeps to this by
    // using each table as a temporary.
    const ViewLayout& layout_;
    float left_;
    float width_;
};

}  // namespace

SceneObject& BuildLeaderboardView(const std::vector<LeaderboardStanding>& standings) {
    ViewLayout layout("LeaderboardView", "LEADERBOARD");
    float inner = ViewLayout::kPanelWidth - 2 * kMargin;
    // An empty list counts as one table to avoid dividing by zero; the loop then draws none.
    float width = inner / static_cast<float>(standings.empty() ? 1 : standings.size());
    float left = -inner / 2;
    // Tables side by side keep a gap between them.
    const float gap = standings.size() > 1 ? kMargin / 2 : 0;
    for (const LeaderboardStanding& s : standings) {
        // Each table gives up half the gap on either side. With two tables the gap is 25, so each
        // is drawn 12.5 units in from both ends of its share.
        Table(layout, left + gap / 2, width - gap).Standing(s);
        left += width;
    }
    return layout.root();
}

std::optional<int> WatchRowAt(const SceneObject& view, Vec2 touch) {
    // A row without a kept replay has no area, so a touch on it finds nothing. The touch must be
    // in the same coordinates as Rect().
    for (const WatchRow* row : view.GetComponentsInChildren<WatchRow>()) {
        if (row->Rect().Contains(touch)) {
            return row->rank;
        }
    }
    return std::nullopt;
}

}  // namespace engine
