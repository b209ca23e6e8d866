#include "engine/platform/GameServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/local/LocalGameServices.h"

namespace engine {

GameServices& GameServices::Current() {
    if (Engine::HasCurrent()) {
        if (auto* services = Engine::Get().GetSystem<GameServices>()) {
            return *services;
        }
        // Nothing runs the stand-in's frames, so its answers never come: say so once.
        static bool told = false;
        if (!told) {
            told = true;
            Log::Warning("No game services were added to the engine; their answers will not come");
        }
    }
    static LocalGameServices fallback(SavedData::Open(SavedData::kInMemory), ServiceCatalog{});
    return fallback;
}

}  // namespace engine
