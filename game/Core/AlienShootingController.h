#pragma once

#include <functional>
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
    // Virtual so that tests can count and script the rays.
    virtual bool CheckRay(engine::Vec2 direction);

    // The class-wide state lives as long as the program. Tests start each case as a fresh
    // program would (no alien has fired yet) and may script the draws; an empty function goes
    // back to the shared generator.
    static void ResetSharedStateForTests(std::function<double()> scriptedDraw = {});
    static float LastAlienShot() { return lastAlienShot; }

private:
    static double Draw();

    float lastAttempt = 0;

    static inline float lastAlienShot = 0;
    static inline std::unique_ptr<engine::RandomGenerator> _rnd;
    static inline std::function<double()> scriptedDraw;
};

}  // namespace Core
