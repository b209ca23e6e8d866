/*
 * A box outline, one unit by one until setSize gives it another size.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    ColliderShape shape() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
