#pragma once

#include "engine/core/Component.h"

namespace Core {

// Starts the play scene's clock: the time scale outlives scene loads, so a scene left while
// paused would otherwise begin frozen.
class GameController : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace Core
