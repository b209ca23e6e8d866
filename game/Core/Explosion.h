#pragma once

#include "engine/core/Component.h"

namespace Core {

// Sits on explosion templates: sounds the clip of the audio source beside it once, where the
// explosion happens, while the sound switch is on.
class Explosion : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace Core
