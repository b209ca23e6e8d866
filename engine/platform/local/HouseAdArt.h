#pragma once

#include "engine/core/SceneObject.h"
#include "engine/platform/AdSize.h"
#include "engine/platform/local/HouseAd.h"
#include "engine/ui/Text.h"

namespace engine {

// The look of our house ads, built as canvases of the current scene over the game's screens.
namespace house_ad_art {

// Above the game's screens, below the views of the game services.
inline constexpr int kBannerOrder = 900;
inline constexpr int kCardOrder = 950;

// A banner of `size` centred at the top or bottom edge of the screen.
SceneObject& BuildBanner(const HouseAd& ad, AdSize size, AdPosition position);

struct Card {
    SceneObject& root;
    // Tells the player when and how the card can be closed.
    Text& closeHint;
};
// A card over the whole screen.
Card BuildCard(const HouseAd& ad);

}  // namespace house_ad_art

}  // namespace engine
