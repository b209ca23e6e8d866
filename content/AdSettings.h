#pragma once

#include "engine/platform/local/HouseAd.h"

// The ad unit identifiers of our ad slots, one for the banners (the menu's and the pause
// screen's) and one for the interstitial after a game.
namespace AdUnitIds {

inline constexpr char banner[] = "lastline-house-banner-01";
inline constexpr char interstitial[] = "lastline-house-interstitial-01";

}  // namespace AdUnitIds

namespace content {

// What our house ads say in every slot.
engine::HouseAd GameHouseAd();

}  // namespace content
