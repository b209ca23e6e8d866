#pragma once

#include "engine/core/Component.h"

// The background's switch for its rippling: StopRipples stills this sprite's own material for
// good; other sprites of the same material ripple on.
class BackgroundController : public engine::Component {
public:
    static constexpr const char* kRippleSpeed = "_RippleSpeed";

    void StopRipples();
};
