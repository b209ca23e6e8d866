#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"

// Turns its object once about its own z axis each time it is enabled: by `Deg`, or by a random
// angle when `Random`. Every enable turns it further.
class SingleRotationEffect : public engine::Component {
public:
    float Deg = 0;
    bool Random = false;

protected:
    void OnEnable() override;

private:
    // One for the whole run, shared by every instance; made on first use, so that a run with a
    // seed derives it from that seed.
    static engine::RandomGenerator& generator();
};
