#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/AudioClip.h"

namespace content {

// The game's sound clips, made once for the whole run from the files our synthesiser writes.
struct Sounds {
    using Clip = std::shared_ptr<engine::AudioClip>;

    static const Sounds& Get();
    // A clip whose file was unreadable when it was made looks again when a scene using it loads.
    void UseIn(engine::Scene& scene) const;

    Clip playerShot;
    Clip alienShot;
    Clip alienDeath;
    Clip shipHit;
    Clip powerUpCaught;
    Clip bonusAlien;
    Clip meteor;
    Clip skillEvent;
    Clip gameOver;
    Clip menuFocus;
    Clip menuPress;
    std::vector<Clip> music;
};

}  // namespace content
