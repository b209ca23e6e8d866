/*
 * Builds the texts and labels that both screens share. The functions that take a record return
 * text, two of them with a position that the caller passes on to FloatLabel, which makes the label
 * in the scene.
 */
#include "game/GUI/ScreenReadouts.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/ui/Text.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/Upgrade.h"
#include "game/Skillshot/SkillEvent.h"

namespace GUI {

void FloatLabel(const std::shared_ptr<engine::Template>& label, engine::SceneObject& canvas,
                const std::string& text, engine::Vec2 position) {
    engine::SceneObject& copy =
        engine::Engine::Get().Instantiate(engine::Required(label, "SkillshotText"),
                                          {position.x, position.y, 0}, engine::Quat::Identity());
    copy.SetParent(&canvas, true);
    // Done after SetParent, so the label ends with local scale 1 whatever the change of parent did
    // to it.
    copy.setLocalScale({1, 1, 1});
    copy.GetComponentInChildren<engine::Text>()->text = text;
}

std::string LivesLine(const std::string& livesTemplate, const Event::GameEventArgsPtr& eventArgs) {
    auto& health =
        *engine::Required(eventArgs->sender, "the ship").GetComponent<Core::HealthComponent>();
    // The health is not rounded: with "LIVES: {0}", 2.5 gives "LIVES: 2.5".
    return fmt::format(fmt::runtime(livesTemplate), std::max(health.CurrentHealth(), 0.0f));
}

FloatingText CollectedUpgrade(const Event::GameEventArgsPtr& eventArgs) {
    engine::SceneObject& powerUp = engine::Required(eventArgs->sender, "the power-up");
    engine::Vec3 at = powerUp.position();
    // The depth is dropped here, and FloatLabel puts its copy at depth 0.
    return {powerUp.GetComponent<Core::Upgrade>()->GetRepr(), {at.x, at.y}};
}

FloatingText SkillEventLabel(const Event::SkillshotEventArgsPtr& eventArgs) {
    const Skillshot::SkillEvent& skillEvent = *eventArgs->SkillEvent();
    engine::Vec3 at = eventArgs->Position();
    return {fmt::format("{} +{}", skillEvent.GetRepr(), skillEvent.GetPoints()), {at.x, at.y}};
}

}  // namespace GUI
