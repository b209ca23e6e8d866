#include "content/AdSettings.h"

namespace content {

engine::HouseAd GameHouseAd() {
    // The ship's picture is 15 x 12 pixels.
    return {"LAST LINE", "They march at dawn. Hold the line.", "player_ship", 15.0f / 12.0f};
}

}  // namespace content
