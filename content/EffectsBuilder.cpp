/*
 * Adds the looks and sounds with which the play scene answers events, and the cues of the menus.
 * Each builder puts effect components on an object and connects them to shared channels through
 * listeners, so whoever raises an event needs no knowledge of its effects. BuildPlayEffects runs
 * all of them except the menu cues, which need a screen's focus navigator. The ship must be
 * complete by then, because its limit markers are reached through its movement component.
 */
#include "content/EffectsBuilder.h"

#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Sounds.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/Core/AudioEffect.h"
#include "game/Core/InstantiateComponent.h"
#include "game/Core/SpaceShipMovementComponent.h"
#include "game/Effects/BackgroundController.h"
#include "game/Effects/ColorChangeComponent.h"
#include "game/Effects/LevitateComponent.h"
#include "game/Effects/LimitController.h"
#include "game/Effects/SpriteGlowEffect.h"
#include "game/Effects/SpritePulseEffect.h"
#include "game/Effects/TimeAnimator.h"
#include "game/Effects/WarningController.h"
#include "game/Event/SkillshotEventListener.h"

namespace content {

using engine::SceneObject;

void BuildPlayEffects(engine::Scene& scene, SceneObject& ship) {
    BuildBackground(scene);
    BuildDangerZone(scene);
    BuildLimitWarnings(ship);
    BuildShipHitEffects(ship);
    BuildEventCues(scene);
}

void BuildBackground(engine::Scene& scene) {
    SceneObject& cloud = scene.CreateObject("Background");
    cloud.setPosition(tuning::kNebulaPosition);
    auto& sprite =
        cloud.AddComponent<engine::Sprite>("nebula", tuning::kNebulaSize, tuning::kNebulaOrder);
    engine::Material gas("Nebula", engine::Material::kRipple);
    // The property's name comes from the controller that later stills the ripples, so both work on
    // the same value of the material.
    gas.SetFloat(BackgroundController::kRippleSpeed, tuning::kNebulaRippleSpeed);
    gas.SetFloat("_RippleAmplitude", tuning::kNebulaRippleAmplitude);
    sprite.SetMaterial(gas);
    cloud.AddComponent<TimeAnimator>();
    auto& colours = cloud.AddComponent<ColorChangeComponent>();
    // The stops stand at the start, the middle and the end of the gradient, so the second colour
    // is reached halfway through.
    colours.MyGradient = engine::Gradient{{0, tuning::kNebulaColors[0]},
                                          {0.5f, tuning::kNebulaColors[1]},
                                          {1, tuning::kNebulaColors[2]}};
    colours.TransitionTime = tuning::kNebulaColorSeconds;
    auto& drift = cloud.AddComponent<LevitateComponent>();
    drift.Amplitude = tuning::kNebulaDrift;
    drift.TimeToLevitate = tuning::kNebulaDriftSeconds;
    auto& still = cloud.AddComponent<BackgroundController>();
    // Only the ripples are connected to the end of the game. Nothing here stops the drift or the
    // change of colours.
    Listen(cloud, GameAssets::Get().gameOver)
        .Response.Add(&still, &BackgroundController::StopRipples);
}

void BuildDangerZone(engine::Scene& scene) {
    SceneObject& zone = scene.CreateObject("DangerZone");
    // The position is the middle of the band, so half the height is added to rest its lower edge
    // on the invasion line. With the line at -4 and a height of 2, the middle is at -3 and the
    // band reaches from -4 to -2.
    zone.setPosition({0, tuning::kInvasionLineY + tuning::kDangerZoneHeight / 2, 0});
    // The alien limits stand at minus and plus kAlienLimitX, so twice that value spans the field
    // between them.
    engine::Vec2 size{2 * tuning::kAlienLimitX, tuning::kDangerZoneHeight};
    zone.AddComponent<engine::Sprite>("", size, tuning::kDangerZoneOrder).color =
        tuning::kDangerZoneCalm;
    auto& area = zone.AddComponent<engine::BoxCollider>();
    // The collider takes the sprite's size, so the area that senses aliens is the one the player
    // sees. As a sensor it reports them without blocking their way.
    area.setSize(size);
    area.setIsSensor(true);
    auto& pulse = zone.AddComponent<SpritePulseEffect>();
    pulse.Color = tuning::kDangerZoneAlarm;
    pulse.PlayOnStart = true;
    // The pulse is set to play on start but is disabled here, so the band is calm until the
    // component is enabled.
    pulse.SetEnabled(false);
    zone.AddComponent<WarningController>();
}

void BuildLimitWarnings(SceneObject& ship) {
    // The ship must already have its movement component, with both limits set and a sprite on each
    // marker: the pointers are used without a check.
    auto* mover = ship.GetComponent<Core::SpaceShipMovementComponent>();
    for (SceneObject* marker : {mover->LeftLimit.get(), mover->RightLimit.get()}) {
        // Out of sight until the ship comes near.
        marker->GetComponent<engine::Sprite>()->color = {0, 0, 0, 0};
        auto& limit = marker->AddComponent<LimitController>();
        limit.SpaceShip = &ship;
        limit.Threshold = tuning::kLimitThreshold;
        limit.TargetColor = tuning::kLimitMarkerColor;
        // Each marker has its own controller and its own listener, so a single report of the
        // ship's move updates both sides.
        Listen(*marker, GameAssets::Get().shipMoved)
            .Response.Add(&limit, &LimitController::OnMoved);
    }
}

void BuildShipHitEffects(SceneObject& ship) {
    auto& flash = ship.AddComponent<SpriteGlowEffect>();
    flash.Color = tuning::kShipHitFlash;
    flash.CooloutTime = tuning::kShipHitFlashSeconds;
    auto& sparks = ship.AddComponent<Core::InstantiateComponent>();
    sparks.template_ = Templates::Get().shipHitSparks;
    // One listener on the ship's hits runs both answers, the flash on the ship and the sparks as a
    // new object.
    auto& hits = ListenToHits(ship, GameAssets::Get().shipHit);
    hits.Response.Add(&flash, &SpriteGlowEffect::RunEffect);
    hits.Response.Add(&sparks, &Core::InstantiateComponent::Instantiate);
}

void BuildEventCues(engine::Scene& scene) {
    const GameAssets& assets = GameAssets::Get();
    SceneObject& host = scene.CreateObject("EventCues");
    auto& skill = host.AddComponent<Core::InstantiateComponent>();
    skill.template_ = Templates::Get().skillEventCue;
    // This channel is a SkillshotEvent, not a plain GameEvent, so it needs the listener type made
    // for it. The game over channel below does with the default one.
    Listen<Event::SkillshotEventListener>(host, assets.skillEventDone)
        .Response.Add(&skill, &Core::InstantiateComponent::Instantiate);
    // A second component of the same type on this host: each is connected through its own
    // reference, so the two templates don't mix.
    auto& end = host.AddComponent<Core::InstantiateComponent>();
    end.template_ = Templates::Get().gameOverCue;
    Listen(host, assets.gameOver).Response.Add(&end, &Core::InstantiateComponent::Instantiate);
}

// Both play when asked rather than when they start: a press that leaves the screen loads the next
// one at the end of its frame, before anything made in that frame could start.
void BuildMenuCues(engine::Scene& scene, engine::FocusNavigator& focus) {
    SceneObject& host = scene.CreateObject("MenuCues");
    auto& moved = host.AddComponent<AudioEffect>();
    moved.Clip = Sounds::Get().menuFocus;
    // Disabled so that the sound doesn't play when the screen starts. Play is called on it
    // directly by the handlers below.
    moved.SetEnabled(false);
    auto& pressed = host.AddComponent<AudioEffect>();
    pressed.Clip = Sounds::Get().menuPress;
    pressed.SetEnabled(false);
    focus.onFocusMoved.Add(&moved, &AudioEffect::Play);
    // The press sound is added to the buttons listed at this moment, so the navigator has to be
    // filled before this call. A button pushed later would be silent.
    for (const engine::Ref<engine::Button>& button : focus.Buttons) {
        button->onClick.Add(&pressed, &AudioEffect::Play);
    }
}

}  // namespace content
