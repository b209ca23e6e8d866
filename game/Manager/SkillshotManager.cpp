/*
 * Turns each kill or movement record into at most one announced skill event. On create the two
 * rule lists are filled from the component tree; after that OnKilled and OnMoved each search their
 * own list and hand the first accepting rule to Announce, which stores it in the holder and then
 * raises the event. The order of the rules matters twice: an earlier rule wins, and a later rule
 * that keeps state of its own does not see the records an earlier one accepted.
 */
#include "game/Manager/SkillshotManager.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"

namespace Manager {

namespace {

template <class Rule>
std::vector<engine::Ref<Rule>> RulesBelow(const engine::SceneObject& manager) {
    std::vector<engine::Ref<Rule>> rules;
    for (Rule* rule : manager.GetComponentsInChildren<Rule>(false)) {
        rules.emplace_back(rule);
    }
    return rules;
}

// The first rule that accepts the record, or nullptr; every rule before it was asked.
template <class Rule, class Question>
Rule* FirstAccepting(const std::vector<engine::Ref<Rule>>& rules,
                     const Event::GameEventArgsPtr& record, Question ask) {
    for (const engine::Ref<Rule>& rule : rules) {
        if ((rule.get()->*ask)(record)) {
            return rule.get();
        }
    }
    return nullptr;
}

}  // namespace

void SkillshotManager::OnCreate() {
    _skillshotTypes = RulesBelow<Skillshot::SkillshotBase>(sceneObject());
    _skillmoveTypes = RulesBelow<Skillshot::SkillmoveBase>(sceneObject());
}

void SkillshotManager::OnKilled(const Event::GameEventArgsPtr& eventArgs) {
    if (auto* rule =
            FirstAccepting(_skillshotTypes, eventArgs, &Skillshot::SkillshotBase::IsSkillshot)) {
        Announce(*rule, eventArgs);
    }
}

void SkillshotManager::OnMoved(const Event::GameEventArgsPtr& eventArgs) {
    if (auto* rule =
            FirstAccepting(_skillmoveTypes, eventArgs, &Skillshot::SkillmoveBase::IsSkillmove)) {
        Announce(*rule, eventArgs);
    }
}

void SkillshotManager::Announce(Skillshot::SkillEvent& rule,
                                const Event::GameEventArgsPtr& offered) {
    // The rule itself is the record: listeners read it as this very offer left it.
    auto skillEvent =
        std::static_pointer_cast<const Skillshot::SkillEvent>(rule.shared_from_this());
    // The holder is set before the event is raised, so a listener that reads it finds this event
    // and not the previous one. The holder is required even when nobody listens.
    engine::Required(SkillEventHolder, "SkillEventHolder").SetValue(skillEvent);
    if (SkillEventDoneEvent) {
        // The move empties skillEvent, so the holder has to be given its value first.
        SkillEventDoneEvent->Raise(std::make_shared<Event::SkillshotEventArgs>(
            &sceneObject(), offered->time, std::move(skillEvent), offered->sender->position()));
    }
}

}  // namespace Manager
