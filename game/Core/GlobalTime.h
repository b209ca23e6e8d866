#pragma once

#include "engine/core/Component.h"

namespace Core {

// The material animation clock: game seconds since the component started. Class-wide, so it
// keeps its value between scenes until the next GlobalTime starts; each enabled one adds the
// frame's game time once per frame.
class GlobalTime : public engine::Component {
public:
    static inline float GTime = 0;

protected:
    void OnStart() override;
    void Update() override;
};

}  // namespace Core
