#pragma once

#include "game/Core/Upgrade.h"

namespace Core {

// Shortens the reload of the catching ship's weapon by a step, for the rest of the game, until
// the reload is down to a minimum.
class UpgradeRapidFire : public Upgrade {
public:
    float UpgradeStep = 0;
    float MinReloadTime = 0;

    // The minimum is tested before the step is taken, so the last step may take the reload
    // below it by up to one step.
    void Apply(engine::SceneObject& collector) override;
    std::string GetRepr() override { return "Rapid Fire"; }
};

}  // namespace Core
