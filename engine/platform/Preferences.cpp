/*
 * Finds the store that components read and write: the running engine's Preferences system, or else
 * one in-memory store that later callers share.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/platform/local/LocalPreferences.h"

namespace engine {

Preferences& Preferences::Current() {
    if (Engine::HasCurrent()) {
        if (auto* preferences = Engine::Get().GetSystem<Preferences>()) {
            return *preferences;
        }
    }
    static LocalPreferences fallback(SavedData::Open(SavedData::kInMemory));
    return fallback;
}

}  // namespace engine
