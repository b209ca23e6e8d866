#pragma once

#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

// The player's choices: integers by string key. Writes are kept in memory until Save() makes
// them last; a key never written reads as the default asked for, 0 unless said otherwise. The
// app adds one to the engine as a system; components reach it through Current().
class Preferences : public EngineSystem {
public:
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Makes every value set so far last beyond this run.
    virtual void Save() = 0;

    // The current engine's store; an in-memory one, lost at exit, when there is no engine or it
    // has none.
    static Preferences& Current();
};

}  // namespace engine
