/*
 * Builds the achievements screen from a list of progress: a summary line on top, then a row for
 * each achievement. The row height is worked out from the number of rows, and Row() places its
 * parts by fractions of it, so a longer list draws closer together while the text sizes stay the
 * same.
 */
#include "engine/platform/local/AchievementsView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/local/ServiceListing.h"
#include "engine/platform/local/ViewLayout.h"

namespace engine {

namespace {

// The panel is centred on x = 0, so its left edge lies at minus half its width.
constexpr float kLeft = -ViewLayout::kPanelWidth / 2 + 40;
constexpr float kSummaryY = 232;
constexpr float kFirstRowY = 168;
constexpr float kBadge = 40;
constexpr float kTextLeft = kLeft + kBadge + 20;
constexpr float kTextWidth = 600;
constexpr float kBarLeft = 200;
constexpr float kBarWidth = 280;

// y is the row's middle: name and bar stand above it, description and state below. At a step of 80
// the name is 13.6 units up and the description 16 down.
void Row(const ViewLayout& layout, const AchievementProgress& p, float y, float step) {
    Color name = p.unlocked ? ViewLayout::kGold : ViewLayout::kText;
    layout.Box(kLeft, y, kBadge, kBadge, p.unlocked ? ViewLayout::kGold : ViewLayout::kTrack);
    layout.Label(p.achievement.name, kTextLeft, y + step * 0.17f, kTextWidth, 24, name);
    layout.Label(p.achievement.description, kTextLeft, y - step * 0.2f, kTextWidth, 17,
                 ViewLayout::kDim);
    layout.Bar(kBarLeft, y + step * 0.12f, kBarWidth, 12, listing::Fraction(p),
               p.unlocked ? ViewLayout::kGold : ViewLayout::kAccent);
    std::string steps = listing::Steps(p);
    // State and steps share the line under the bar, so the state moves to the left when there are
    // steps to show at the right.
    layout.Label(listing::State(p), kBarLeft, y - step * 0.2f, kBarWidth, 16,
                 p.unlocked ? ViewLayout::kGold : ViewLayout::kDim,
                 steps.empty() ? TextAlign::Right : TextAlign::Left);
    if (!steps.empty()) {
        layout.Label(steps, kBarLeft, y - step * 0.2f, kBarWidth, 16, ViewLayout::kText,
                     TextAlign::Right);
    }
}

}  // namespace

SceneObject& BuildAchievementsView(const std::vector<AchievementProgress>& progress) {
    ViewLayout layout("AchievementsView", "ACHIEVEMENTS");
    layout.Label(
        fmt::format("{} OF {} UNLOCKED", listing::UnlockedCount(progress), progress.size()),
        -ViewLayout::kPanelWidth / 2, kSummaryY, ViewLayout::kPanelWidth, 22, ViewLayout::kAccent,
        TextAlign::Center);
    // The rows share the height between the summary and the closing hint.
    float room = kFirstRowY - (ViewLayout::kHintY + 40);
    float step = progress.empty() ? 0 : room / static_cast<float>(progress.size());
    // The cap keeps a short list from spreading over the whole panel. At 80, the first row's
    // middle is 168 - 40 = 128.
    step = std::min(step, 80.0f);
    float y = kFirstRowY - step / 2;
    for (const AchievementProgress& p : progress) {
        Row(layout, p, y, step);
        y -= step;
    }
    return layout.root();
}

}  // namespace engine
