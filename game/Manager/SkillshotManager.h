#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Core/SkillEventValue.h"
#include "game/Event/GameEventArgs.h"
#include "game/Event/SkillshotEvent.h"
#include "game/Skillshot/SkillEvent.h"
#include "game/Skillshot/SkillmoveBase.h"
#include "game/Skillshot/SkillshotBase.h"

namespace Manager {

// Offers every kill and every enemy projectile's step to the rules below it, in their order,
// and announces the first rule that accepts; the rules after it are not asked. The rules are
// collected once, on create: those on this object and on the active objects below it.
class SkillshotManager : public engine::Component {
public:
    // Optional: without it a recognised event still ends the search and is held, unheard.
    std::shared_ptr<Event::SkillshotEvent> SkillEventDoneEvent;
    engine::Ref<Core::SkillEventValue> SkillEventHolder;

    // The record's sender is the dying alien (still in the physics world), or a projectile
    // shot down, given as the collision record of the two.
    void OnKilled(const Event::GameEventArgsPtr& eventArgs);
    // One step of an enemy projectile, its sender.
    void OnMoved(const Event::GameEventArgsPtr& eventArgs);

protected:
    void OnCreate() override;

private:
    void Announce(Skillshot::SkillEvent& rule, const Event::GameEventArgsPtr& offered);

    std::vector<engine::Ref<Skillshot::SkillshotBase>> _skillshotTypes;
    std::vector<engine::Ref<Skillshot::SkillmoveBase>> _skillmoveTypes;
};

}  // namespace Manager
