#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace Core {

// Removes its object `timeToDestroy` seconds of enabled game time after its last enable.
class DestroyByTime : public engine::Component {
public:
    float timeToDestroy = 0;

    ~DestroyByTime() override;

    // Every one made and not yet destroyed, in the order they were made, so that those below an
    // object are found without a search through all of its descendants.
    static const std::vector<DestroyByTime*>& All() { return all; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::TimerHandle removal;

    static inline std::vector<DestroyByTime*> all;
};

}  // namespace Core
