#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// A short vibration each time it is enabled; it switches itself off at once, so that the next
// enable vibrates again. No switch of the player's silences it.
class VibrationEffect : public engine::Component {
public:
    std::int64_t vibrationTimeMilis = 0;

protected:
    void OnEnable() override;
};
