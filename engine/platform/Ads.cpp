/*
 * Asks the current engine for its ads system, and otherwise hands out one shared local client made
 * on first need.
 */
#include "engine/platform/Ads.h"

#include "engine/core/Engine.h"
#include "engine/platform/local/LocalAds.h"

namespace engine {

Ads& Ads::Current() {
    if (Engine::HasCurrent()) {
        if (auto* ads = Engine::Get().GetSystem<Ads>()) {
            return *ads;
        }
    }
    static LocalAds fallback;
    return fallback;
}

}  // namespace engine
