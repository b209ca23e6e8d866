#pragma once

#include "engine/core/Component.h"

// Blinks its object's sprite (and, with `IncludeChildren`, those of the active objects below it,
// all in step) every `BlinkInterval` seconds for `BlinkTime` seconds, then switches itself off
// and leaves them shown.
class SpriteBlinkEffect : public engine::Component {
public:
    float BlinkTime = 0;
    float BlinkInterval = 0;
    bool IncludeChildren = false;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(bool shown);

    float startTime = 0;
    // Kept across enables: a new run toggles at once when an interval has passed since the last.
    float lastBlink = 0;
};
