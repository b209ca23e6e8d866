#pragma once

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "game/Core/ShootingController.h"

namespace Core {

// An alien's trigger, on its gun (a child of the alien, carrying the alien's weapon): it tries
// a few times a second, only with a free line of fire, and every shot of any alien holds all of
// them back for `Delay` seconds.
class AlienShootingController : public ShootingController {
public:
    float Probability = 0;
    float MaxProbability = 0;
    float AttemptsPerSecond = 0;
    float Delay = 0;

    // Asked once per frame by the weapon alone: it records attempts and shots.
    bool GetFireButtonDown() override;
    // A wave has finished appearing: a little more likely to fire, up to the ceiling.
    void OnSpawnDone();
    // True when no alien and no meteor lies on any of the three downward rays.
    bool CanShoot();
    // True when no alien and no meteor lies on the ray from the gun in `direction`.
    bool CheckRay(engine::Vec2 direction);

private:
    static double Draw();

    float lastAttempt = 0;

    // Shared by every alien of every wave for as long as the program runs.
    static inline float lastAlienShot = 0;
    static inline std::unique_ptr<engine::RandomGenerator> _rnd;
};

}  // namespace Core
