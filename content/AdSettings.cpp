#include "content/AdSettings.h"

namespace content {

engine::HouseAd GameHouseAd() {
    return {"LAST LINE", "They march at dawn. Hold the line.", "player_ship"};
}

}  // namespace content
