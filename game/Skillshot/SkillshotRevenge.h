#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "game/Skillshot/SkillshotBase.h"

namespace Skillshot {

// Killing the alien that last hit the ship, within `maxTime` of the hit. The marked alien
// flashes towards red and pulses in size until it is revenged, cools out or another alien
// takes the mark. All of it runs in game time, so it stands still while the game is paused.
class SkillshotRevenge : public SkillshotBase {
public:
    bool IsSkillshot(const Event::GameEventArgsPtr& eventArgs) override;
    // Heard on the ship's hit channel; the record is the collision record of the hit.
    void OnSpaceshipHit(const Event::GameEventArgsPtr& eventArgs);

    // Holds the mark for `cooloutTime` seconds, then gives the alien back its colour and size.
    engine::Sequence MarkForRevenge(float cooloutTime);
    // Swells the marked alien by `scaleFactor` and back over `delay` seconds each way, then rests
    // `breakTime` seconds, until stopped.
    engine::Sequence Pulse(float breakTime, float delay, float scaleFactor);

private:
    void StopMark();

    engine::Ref<engine::SceneObject> hitBy;
    float maxTime = 5;
    engine::SequenceHandle markForRevengeSequence;
    engine::SequenceHandle pulseSequence;
};

}  // namespace Skillshot
