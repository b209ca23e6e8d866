#pragma once

#include "game/Core/Upgrade.h"

namespace Core {

// One more life for the ship that catches it, however many it already has.
class UpgradeHP : public Upgrade {
public:
    void Apply(engine::SceneObject& collector) override;
    std::string GetRepr() override { return "1 Up"; }
};

}  // namespace Core
