/*
 * Makes templates for short effects and sound cues, and dresses power-ups, bonus aliens and
 * meteors with looks and sounds. A template pairs a name with a function that furnishes the object
 * it is given, and the templates here also give that object a time after which it is destroyed.
 * The Add functions work at once on an object the caller already has, and leave its lifetime
 * alone.
 */
#include "content/EffectTemplates.h"

#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Sounds.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/Core/AudioEffect.h"
#include "game/Core/DestroyByTime.h"
#include "game/Core/InstantiateComponent.h"
#include "game/Core/VibrationEffect.h"
#include "game/Effects/LevitateComponent.h"
#include "game/Effects/ShiverEffect.h"
#include "game/Effects/ShrinkEffect.h"
#include "game/Effects/SpriteBlinkEffect.h"
#include "game/Effects/SpriteGlowEffect.h"
#include "game/Effects/TimeAnimator.h"

namespace content {

namespace {

// The picture of a burst on a child of its own, so that the shiver can shake it about the
// burst's place and end there.
void AddShrinkingBurst(engine::SceneObject& root, engine::Vec2 size, engine::Color color,
                       float seconds, float shiver) {
    engine::SceneObject& burst = engine::Engine::Get().CreateObject("Burst", &root);
    burst.AddComponent<engine::Sprite>("explosion", size, tuning::kExplosionOrder).color = color;
    auto& shrink = burst.AddComponent<ShrinkEffect>();
    // The callers give the same seconds to DestroyByTime on the root, so the burst shrinks over
    // the root's whole life.
    shrink.timeToShrink = seconds;
    shrink.targetScale = tuning::kBurstEndScale;
    auto& shake = burst.AddComponent<ShiverEffect>();
    shake.multiplier = shiver;
}

}  // namespace

std::shared_ptr<engine::Template> MakeExplosion() {
    return std::make_shared<engine::Template>("Explosion", [](engine::SceneObject& o) {
        AddShrinkingBurst(o, tuning::kExplosionSize, tuning::kExplosionColor,
                          tuning::kExplosionSeconds, tuning::kExplosionShiver);
        o.AddComponent<AudioEffect>().Clip = Sounds::Get().alienDeath;
        // This has to stay equal to the seconds passed to the burst above: a shorter time would
        // cut the shrinking off before it reaches kBurstEndScale.
        o.AddComponent<Core::DestroyByTime>().timeToDestroy = tuning::kExplosionSeconds;
    });
}

std::shared_ptr<engine::Template> MakeShipHitSparks() {
    return std::make_shared<engine::Template>("ShipHitSparks", [](engine::SceneObject& o) {
        AddShrinkingBurst(o, tuning::kShipHitSparksSize, tuning::kShipHitSparksColor,
                          tuning::kShipHitSparksSeconds, tuning::kShipHitShiver);
        o.AddComponent<AudioEffect>().Clip = Sounds::Get().shipHit;
        // The vibration time is in milliseconds, unlike the other times here, which are in
        // seconds.
        o.AddComponent<VibrationEffect>().vibrationTimeMilis = tuning::kShipHitVibrationMs;
        o.AddComponent<Core::DestroyByTime>().timeToDestroy = tuning::kShipHitSparksSeconds;
    });
}

void AddPowerupLook(engine::SceneObject& powerup, const char* texture, engine::Vec2 size,
                    int order) {
    // The picture is a child so that the bobbing moves only the child. The power-up's own position
    // stays free for whatever makes it fall.
    engine::SceneObject& look = engine::Engine::Get().CreateObject("Look", &powerup);
    auto& sprite = look.AddComponent<engine::Sprite>(texture, size, order);
    sprite.color = tuning::kPowerupRestColor;
    engine::Material halo("Halo", engine::Material::kGlow);
    halo.SetFloat("_GlowSize", tuning::kPowerupGlowSize);
    halo.SetFloat("_GlowSpeed", tuning::kPowerupGlowSpeed);
    sprite.SetMaterial(halo);
    look.AddComponent<TimeAnimator>();
    auto& flash = look.AddComponent<SpriteGlowEffect>();
    flash.Color = tuning::kPowerupFlashColor;
    flash.CooloutTime = tuning::kPowerupFlashSeconds;
    // This flash starts by itself and repeats, unlike the ship's, which uses the same component
    // but waits for a hit to run it.
    flash.PlayOnStart = true;
    flash.Repeat = true;
    auto& bob = look.AddComponent<LevitateComponent>();
    bob.Amplitude = tuning::kPowerupBob;
    bob.TimeToLevitate = tuning::kPowerupBobSeconds;

    // The cue sits on the power-up itself, not on the picture. It makes a separate object that
    // carries the sound, so the sound's lifetime is not tied to that of the power-up just caught.
    auto& cue = powerup.AddComponent<Core::InstantiateComponent>();
    cue.template_ = Templates::Get().powerupCaughtCue;
    ListenToHits(powerup, GameAssets::Get().upgradeHit)
        .Response.Add(&cue, &Core::InstantiateComponent::Instantiate);
}

void AddBonusAlienLook(engine::SceneObject& bonusAlien) {
    auto& blink = bonusAlien.AddComponent<SpriteBlinkEffect>();
    blink.BlinkTime = tuning::kBonusAlienBlinkSeconds;
    blink.BlinkInterval = tuning::kBonusAlienBlinkInterval;
    // The sound is a component of the alien itself, so it shares the alien's lifetime, unlike the
    // cues made from templates.
    bonusAlien.AddComponent<AudioEffect>().Clip = Sounds::Get().bonusAlien;
}

void AddMeteorCue(engine::SceneObject& meteor) {
    meteor.AddComponent<AudioEffect>().Clip = Sounds::Get().meteor;
}

std::shared_ptr<engine::Template> MakeCue(const char* name,
                                          std::shared_ptr<engine::AudioClip> clip) {
    // The clip is captured by value, so the template shares its ownership and can use it after the
    // caller has let go of its own pointer.
    return std::make_shared<engine::Template>(name, [clip](engine::SceneObject& o) {
        o.AddComponent<AudioEffect>().Clip = clip;
        // The object lives as long as its sound: a clip with a length of 1.5 gets 1.5 here. The
        // clip must not be null, since its length is read through the pointer.
        o.AddComponent<Core::DestroyByTime>().timeToDestroy = clip->length();
    });
}

}  // namespace content
