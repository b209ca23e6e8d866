#pragma once

#include "engine/core/Component.h"

// P saves a picture of the screen named after the game time, one per press.
class TakeScreenshot : public engine::Component {
protected:
    void Update() override;
};
