/*
 * Loads sound files through SDL_mixer and keeps each result under its path, so later requests get
 * the same chunk.
 */
#include "engine/platform/sdl/SdlAudioChunks.h"

#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {

Mix_Chunk* SdlAudioChunks::Get(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        Log::Warning("Audio: cannot load " + path + ": " + Mix_GetError());
    }
    // A null is stored too, which keeps a failed path from being loaded again.
    chunks_.emplace(path, chunk);
    return chunk;
}

// Chunks handed out by Get are gone after this.
void SdlAudioChunks::Clear() {
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    chunks_.clear();
}

}  // namespace engine
