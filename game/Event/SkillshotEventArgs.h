/*
 * Carries a skill event and its position to listeners, on top of the base record's sender and
 * time; both are set in the constructor and have no setters.
 */
#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "game/Event/GameEventArgs.h"

namespace Skillshot {
// Declaring the class is enough for a shared_ptr member; code that reads the skill event must
// include its header.
class SkillEvent;
}

namespace Event {

// A recognised skill event and where it happened.
class SkillshotEventArgs : public GameEventArgs {
public:
    SkillshotEventArgs(engine::SceneObject* sender, float time,
                       std::shared_ptr<const Skillshot::SkillEvent> skillEvent,
                       engine::Vec3 position)
        : GameEventArgs(sender, time), skillEvent_(std::move(skillEvent)), position_(position) {}

    const std::shared_ptr<const Skillshot::SkillEvent>& SkillEvent() const { return skillEvent_; }
    engine::Vec3 Position() const { return position_; }

private:
    std::shared_ptr<const Skillshot::SkillEvent> skillEvent_;
    engine::Vec3 position_;
};

using SkillshotEventArgsPtr = std::shared_ptr<SkillshotEventArgs>;

}  // namespace Event
