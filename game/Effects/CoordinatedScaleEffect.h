#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"

// Scales its object to an absolute scale (and back when asked) while a second object follows,
// held at this object's scale minus `Diff`: a frame around a button, a shadow under a label.
// Without `continous` it switches itself off after one cycle.
class CoordinatedScaleEffect : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Other;
    engine::Vec3 Diff;
    float timeToShrink = 0;
    engine::Vec3 targetScale;
    bool scaleBack = false;
    bool continous = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence Scale();
    void SetScale(engine::Vec3 scale);

    engine::SequenceHandle shrinkSequence;
};
