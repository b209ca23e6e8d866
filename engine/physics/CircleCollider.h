#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Under a scale that differs between axes the circle takes the larger one.
class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
