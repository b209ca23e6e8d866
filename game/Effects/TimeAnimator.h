#pragma once

#include "engine/core/Component.h"

// Feeds the animation clock to its sprite's own material as "_AnimTime", so the drawing routine
// animates with game time and freezes with it.
class TimeAnimator : public engine::Component {
public:
    static constexpr const char* kAnimTime = "_AnimTime";

protected:
    void Update() override;
};
