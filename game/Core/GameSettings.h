#pragma once

#include "engine/core/Asset.h"

namespace Core {

// The player's music and sound switches, as the rest of the game asks them.
class GameSettings : public engine::Asset {
public:
    using engine::Asset::Asset;

    virtual bool MusicOn() const = 0;
    virtual bool SoundOn() const = 0;
};

}  // namespace Core
