#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "game/Event/GameEventArgs.h"

// A marker at one of the ship's side limits that lights up as the ship comes near: invisible
// from `Threshold` away, `TargetColor` from 9 units in, transparent black farther than
// `Threshold`.
class LimitController : public engine::Component {
public:
    static constexpr float kFullDistance = 9;

    engine::Ref<engine::SceneObject> SpaceShip;
    float Threshold = 0;
    engine::Color TargetColor;

    // Heard on the ship's moved channel; the record is not read.
    void OnMoved(const Event::GameEventArgsPtr& args);
};
