// The play scene's sounds, vibration, effects, warnings and overlay, as the scene is loaded:
// each hears the channel it is meant to and obeys the player's switches.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "content/Sounds.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/Core/Alien.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/MusicController.h"
#include "game/Effects/LimitController.h"
#include "game/Effects/SpritePulseEffect.h"
#include "game/Event/Records.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
namespace tuning = content::tuning;

// The silent device's timing, with the names of the cues it was asked to play.
class ListeningDevice : public engine::SilentAudioDevice {
public:
    ListeningDevice() : SilentAudioDevice("") {}
    // Notes the clip's name in the list for its kind, then lets the silent device play it, so
    // voices keep their usual timing and the sources behave as in any headless run.
    engine::AudioVoice Play(const engine::AudioClip& clip,
                            const engine::AudioPlayback& playback) override {
        (playback.music ? music : cues).push_back(clip.name());
        return SilentAudioDevice::Play(clip, playback);
    }
    // Counts cues since the device was made and leaves music out. Nothing clears the lists, so a
    // test that wants one moment's cues compares with a count taken before it.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(cues.begin(), cues.end(), name));
    }
    std::vector<std::string> cues;
    std::vector<std::string> music;
};

class RecordingVibration : public engine::Vibration {
public:
    // Keeps the length of each request in the order made; the second argument is ignored.
    void Vibrate(std::int64_t milliseconds, int) override { requests.push_back(milliseconds); }
    std::vector<std::int64_t> requests;
};

class EffectsWiring : public testing_support::EngineFixture {
protected:
    EffectsWiring() {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        content::RegisterScenes(engine, {});
    }
    ~EffectsWiring() override {
        // Puts both switches back on, since 0 means on, and lets go of keys a test left down, as
        // the overlay test does with F3.
        engine::Preferences::Current().SetInt("Music", 0);
        engine::Preferences::Current().SetInt("Sound", 0);
        engine::Input::Reset();
    }

    // The player's switches as the menu leaves them, then the play scene.
    void Play(bool musicOn = true, bool soundOn = true) {
        // The stored numbers run against the flags: 0 is on and 1 is off. They are written before
        // the load so that the first sounds of the scene obey them already.
        engine::Preferences::Current().SetInt("Music", musicOn ? 0 : 1);
        engine::Preferences::Current().SetInt("Sound", soundOn ? 0 : 1);
        engine.LoadSceneNow(content::kPlayScene);
        Frames(1);
    }
    SceneObject& Named(const std::string& name) {
        SceneObject* object = engine.scene().Find(name);
        if (object == nullptr) {
            throw std::runtime_error("the play scene has no " + name);
        }
        return *object;
    }
    SceneObject& Ship() { return Named("SpaceShip"); }
    // A key down for one frame, as a player taps it.
    void Tap(engine::Key key) {
        // The press is seen by exactly one frame. Moving the input on after the release keeps two
        // taps in a row, as in the menu test, from running together.
        engine::Input::PressKey(key);
        Frames(1);
        engine::Input::ReleaseKey(key);
        engine::Input::BeginFrame();
    }
    // Only the tests' shots kill.
    void HoldFire() {
        // Switches the ship's child named Weapon off and sets every other child active. The ship
        // can still move and be hit, but no longer fires by itself.
        for (SceneObject* child : Ship().children()) {
            child->SetActive(child->name() != "Weapon");
        }
    }
    // The newest copy of a template still in the scene.
    SceneObject* Clone(const std::string& name) {
        // Keeps the last match in the scene's order and passes over copies already destroyed but
        // not yet removed. The name is the template's with (Clone) added, so Explosion finds
        // Explosion(Clone). Returns null when there is none.
        SceneObject* newest = nullptr;
        for (const auto& object : engine.scene().objects()) {
            if (object->name() == name + "(Clone)" && !object->isDestroyed()) {
                newest = object.get();
            }
        }
        return newest;
    }
    void HitShip() {
        // The shot is made right on top of the ship, so it need not fly; three frames give the
        // physics time to report the contact and the effects time to start.
        engine.Instantiate(*content::Templates::Get().enemyProjectile, Ship().position(),
                           engine::Quat::Identity());
        Frames(3);
    }
    // An alien of the first wave once the wave stands in place and its appear effects are over.
    SceneObject& StandingAlien() {
        // The recorder hears only what is raised while it exists, so this has to be called before
        // the first wave is complete. If no wave is reported within 20 seconds of game time, the
        // wait fails with the text given. The alien returned is the first one found under the
        // formation.
        combat_test::CombatRecorder<Event::GameEventArgs> spawnDone{
            content::GameAssets::Get().spawnDone};
        RunUntil([&] { return !spawnDone.records.empty(); }, 20, "the first wave in place");
        return Named("Formation").GetComponentsInChildren<Core::Alien>().front()->sceneObject();
    }

    // These initialisers run before the constructor's body, so the listening devices are in the
    // engine before the physics and the scenes are added. The engine owns both systems; the
    // fixture just refers to them.
    ListeningDevice& device = engine.AddSystem(std::make_unique<ListeningDevice>());
    RecordingVibration& vibration = engine.AddSystem(std::make_unique<RecordingVibration>());
    const content::Sounds& sounds = content::Sounds::Get();
};

TEST_F(EffectsWiring, TheMusicPlaysOurPiecesAndFadesOutAtGameOver) {
    Play();
    auto* source = Named("Music").GetComponent<engine::AudioSource>();
    // One frame after the load, exactly one piece has been started.
    ASSERT_EQ(device.music.size(), 1u);
    EXPECT_TRUE(source->music()) << "streamed from its file";
    bool ours = false;
    // Which piece plays is left open; it just has to be one from the game's own list.
    for (const auto& clip : sounds.music) {
        ours = ours || clip == source->clip();
    }
    EXPECT_TRUE(ours);
    RunFor(5);
    EXPECT_FLOAT_EQ(source->volume(), tuning::kMusicVolume);

    // The game over is raised by hand with the ship as its sender, so the test need not lose a
    // game. The 2.6 seconds that follow must be enough for the music to fade out and stop.
    content::GameAssets::Get().gameOver->Raise(Event::RecordNow(Ship()));
    RunFor(2.6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.Count("game_over"), 1);
}

TEST_F(EffectsWiring, ShotsAndDeathsSoundAndTheBurstShrinksAndShivers) {
    Play();
    HoldFire();
    SceneObject& alien = StandingAlien();
    // Counted once the wave stands, so earlier cues drop out of the comparison below.
    const int shots = device.Count("player_shot");
    const int deaths = device.Count("explosion");
    // The shot is placed on the alien and not fired by the weapon, which is off. Its cue is still
    // expected, so the sound belongs to the projectile and not to the gun.
    engine.Instantiate(*content::Templates::Get().playerProjectile, alien.position(),
                       engine::Quat::Identity());
    Frames(3);
    EXPECT_EQ(device.Count("player_shot"), shots + 1);
    EXPECT_EQ(device.Count("explosion"), deaths + 1);
    // Held through a Ref because the explosion is destroyed before the test ends; exists() can
    // still be asked then, where a plain pointer would dangle.
    engine::Ref<SceneObject> explosion = Clone("Explosion");
    ASSERT_TRUE(explosion.exists());
    ASSERT_EQ(explosion->children().size(), 1u);
    // The picture is the explosion's only child, and the shrinking and shivering are applied to
    // that child, so its local scale and position are the ones to read.
    SceneObject& burst = *explosion->children().front();
    Frames(5);
    EXPECT_LT(burst.localScale().x, 1);
    EXPECT_NE(burst.localPosition(), (engine::Vec3{0, 0, 0})) << "shivering";
    // The frames already run come on top of this, so the explosion is past its full time when it
    // is looked for.
    RunFor(tuning::kExplosionSeconds);
    EXPECT_FALSE(explosion.exists());
}

TEST_F(EffectsWiring, AHitFlashesTheShipThrowsSparksAndVibrates) {
    Play();
    // Copied before the hit, so that the flash can be seen as a change and its end as a return to
    // the same colour.
    const engine::Color colour = Ship().GetComponent<engine::Sprite>()->color;
    HitShip();
    EXPECT_EQ(device.Count("hit"), 1);
    // At least one and not exactly one, since the aliens of the wave are not kept from shooting.
    EXPECT_GE(device.Count("alien_shot"), 1);
    // The whole list is compared: one hit must ask for one vibration of this length and no more.
    EXPECT_EQ(vibration.requests, std::vector<std::int64_t>{tuning::kShipHitVibrationMs});
    EXPECT_NE(Clone("ShipHitSparks"), nullptr);
    EXPECT_NE(Ship().GetComponent<engine::Sprite>()->color, colour);
    RunFor(tuning::kShipHitFlashSeconds);
    EXPECT_EQ(Ship().GetComponent<engine::Sprite>()->color, colour);
}

TEST_F(EffectsWiring, WithTheSoundSwitchedOffNoCuePlaysAndWithTheMusicOffNoMusic) {
    Play(false, false);
    // The hit would give cues with the sound on, so the empty lists below come from the switches
    // and not from a quiet scene.
    HitShip();
    RunFor(3);
    EXPECT_TRUE(device.cues.empty());
    EXPECT_TRUE(device.music.empty());
    EXPECT_EQ(vibration.requests.size(), 1u) << "the vibration obeys no switch";
}

TEST_F(EffectsWiring, TheDangerZonePulsesWhileAnAlienStandsInIt) {
    Play();
    HoldFire();
    SceneObject& alien = StandingAlien();
    auto* pulse = Named("DangerZone").GetComponent<SpritePulseEffect>();
    EXPECT_FALSE(pulse->enabled());
    // Beside the ship's line of fire.
    alien.setPosition({tuning::kAlienLimitX - 1, tuning::kInvasionLineY + 1, 0});
    Frames(2);
    EXPECT_TRUE(pulse->enabled());
    // The alien is destroyed inside the zone and never leaves it by moving, so the pulse must also
    // stop for an alien that is gone.
    engine.Destroy(alien);
    Frames(2);
    EXPECT_FALSE(pulse->enabled());
}

TEST_F(EffectsWiring, TheLimitMarkersLightUpAsTheShipComesNear) {
    Play();
    auto& right = *Named("ShipRightLimit").GetComponent<engine::Sprite>();
    auto& left = *Named("ShipLeftLimit").GetComponent<engine::Sprite>();
    EXPECT_EQ(right.color.a, 0) << "out of sight at the start";
    // The key is held down over many frames instead of tapped, so the ship travels until it is
    // within 3 units of its limit.
    engine::Input::PressKey(engine::Key::Right);
    RunUntil([&] { return Ship().position().x > tuning::kShipLimitX - 3; }, 5,
             "the ship near the right");
    engine::Input::ReleaseKey(engine::Key::Right);
    EXPECT_EQ(right.color, tuning::kLimitMarkerColor);
    // The far marker keeps its fully transparent colour, so each one answers to its own side.
    EXPECT_EQ(left.color, (engine::Color{0, 0, 0, 0}));
}

TEST_F(EffectsWiring, SkillEventsAndTheGameOverSoundAndTheBackgroundStillsItsRipples) {
    Play();
    HoldFire();
    // Set up before the shot, so that no skill event of the kill is missed. One kill can raise
    // more than one, which is why the cues are compared with the number recorded and not with 1.
    combat_test::CombatRecorder<Event::SkillshotEventArgs> skills{
        content::GameAssets::Get().skillEventDone};
    SceneObject& alien = StandingAlien();
    engine.Instantiate(*content::Templates::Get().playerProjectile, alien.position(),
                       engine::Quat::Identity());
    Frames(3);
    ASSERT_GE(skills.records.size(), 1u) << "the kill";
    EXPECT_EQ(device.Count("skill_event"), static_cast<int>(skills.records.size()))
        << "one cue per skill event";
    auto& background = *Named("Background").GetComponent<engine::Sprite>();
    EXPECT_GT(background.material().GetFloat("_RippleSpeed"), 0);
    content::GameAssets::Get().gameOver->Raise(Event::RecordNow(Ship()));
    // Checked with no frame in between, so the ripples must stop while the event is being raised;
    // the cue is given one frame more.
    EXPECT_EQ(background.material().GetFloat("_RippleSpeed"), 0);
    Frames(1);
    EXPECT_EQ(device.Count("game_over"), 1);
}

TEST_F(EffectsWiring, TheOverlayIsHiddenUntilF3) {
    Play();
    auto* overlay = Named("DiagnosticsOverlay").GetComponent<engine::Canvas>();
    EXPECT_FALSE(overlay->enabled());
    engine::Input::PressKey(engine::Key::F3);
    Frames(1);
    EXPECT_TRUE(overlay->enabled());
}

TEST_F(EffectsWiring, APowerupFloatsFlashesAndGlowsAndItsCatchSounds) {
    Play();
    const auto& templates = content::Templates::Get();
    // Made 4 units above the ship, so that it drifts down and is caught with no steering.
    SceneObject& powerup =
        engine.Instantiate(*templates.upgrades.front(), Ship().position() + engine::Vec3{0, 4, 0},
                           engine::Quat::Identity());
    ASSERT_EQ(powerup.children().size(), 1u);
    // The bobbing moves this child within the power-up, so its local height shows the bob alone,
    // without the fall.
    SceneObject& look = *powerup.children().front();
    auto& sprite = *look.GetComponent<engine::Sprite>();
    EXPECT_EQ(sprite.material().routine(), engine::Material::kGlow);
    // The sets are ordered, so their first and last entries are the lowest and highest values seen
    // in any frame.
    std::set<float> heights;
    std::set<float> brightness;
    RunFor(1.2, [&] {
        heights.insert(look.localPosition().y);
        brightness.insert(sprite.color.r);
    });
    // Nine tenths of the bob's height will do, because the frames need not fall exactly on its
    // highest and lowest points.
    EXPECT_GT(*heights.rbegin() - *heights.begin(), tuning::kPowerupBob.y * 0.9f) << "bobbing";
    EXPECT_GT(*brightness.rbegin() - *brightness.begin(), 0.2f) << "flashing";
    EXPECT_GT(sprite.material().GetFloat("_AnimTime"), 0) << "the halo's clock";

    // The cue is waited for and not timed, as the moment of the catch depends on the fall; the
    // check after it makes sure it sounded once.
    RunUntil([&] { return device.Count("powerup") > 0; }, 5, "the catch's cue");
    EXPECT_EQ(device.Count("powerup"), 1);
}

TEST_F(EffectsWiring, TheBonusAlienBlinksAsItComesAndAMeteorSoundsAsItFalls) {
    Play();
    const auto& templates = content::Templates::Get();
    SceneObject& bonus =
        engine.Instantiate(*templates.bonusAlien, {-12, 6, 0}, engine::Quat::Identity());
    engine.Instantiate(*templates.meteors.front(), {8, 6, 0}, engine::Quat::Identity());
    auto& sprite = *bonus.GetComponent<engine::Sprite>();
    int toggles = 0;
    bool shown = sprite.shown;
    // The callback compares each frame with the one before and counts the changes. Eight changes
    // are four times out of sight and back again. The extra 0.1 seconds carries the run past the
    // end of the blinking, when the sprite must be left shown.
    RunFor(tuning::kBonusAlienBlinkSeconds + 0.1, [&] {
        toggles += sprite.shown != shown;
        shown = sprite.shown;
    });
    EXPECT_GE(toggles, 8);
    EXPECT_TRUE(sprite.shown);
    EXPECT_EQ(device.Count("bonus_alien"), 1);
    EXPECT_EQ(device.Count("meteor"), 1);
}

// The in-game screen's pause and resume reach the music: it softens into silence and pauses in a
// second of real time, and comes back when the game resumes.
TEST_F(EffectsWiring, PausingTheGameSoftensAndPausesTheMusicAndResumingBringsItBack) {
    Play();
    auto* source = Named("Music").GetComponent<engine::AudioSource>();
    // Long enough for the music to reach its full volume, so the silence checked later comes from
    // the pause and not from a fade that was still under way.
    RunFor(6);
    ASSERT_FLOAT_EQ(source->volume(), tuning::kMusicVolume);
    Tap(engine::Key::Escape);
    ASSERT_EQ(engine::Time::timeScale(), 0) << "paused";
    // Counted in frames, because game time stands still while the time scale is 0.
    Frames(60);
    EXPECT_EQ(source->volume(), 0);
    EXPECT_TRUE(source->isPaused());

    // Enter presses the button that has the focus on the pause screen. The source is no longer
    // paused as soon as this tap is done, while the volume gets 2.5 seconds to climb back.
    Tap(engine::Key::Enter);
    ASSERT_EQ(engine::Time::timeScale(), 1) << "resumed";
    EXPECT_FALSE(source->isPaused());
    RunFor(2.5);
    EXPECT_FLOAT_EQ(source->volume(), tuning::kMusicVolume);
}

TEST_F(EffectsWiring, TheMenuPlaysMusicAndTicksAsTheFocusMovesAndBlipsAtAPress) {
    // The menu is loaded without Play, so the test sets both switches on by itself.
    engine::Preferences::Current().SetInt("Music", 0);
    engine::Preferences::Current().SetInt("Sound", 0);
    engine.LoadSceneNow(content::kMainMenuScene);
    Frames(2);
    EXPECT_EQ(device.music.size(), 1u);
    // Two steps down bring the focus to the music switch, with one tick for each step and no blip.
    Tap(engine::Key::Down);
    Tap(engine::Key::Down);
    EXPECT_EQ(device.Count("menu_focus"), 2);
    EXPECT_EQ(device.Count("menu_press"), 0);
    // This turns the music off, yet the blip is heard, since it is a cue and follows the sound
    // switch.
    Tap(engine::Key::Enter);
    EXPECT_EQ(device.Count("menu_press"), 1) << "the music switch";
    // The sound switch answers its press first: switched off, the press is silent already;
    // switched on again, it is heard.
    Tap(engine::Key::Down);
    Tap(engine::Key::Enter);
    EXPECT_EQ(device.Count("menu_press"), 1);
    Tap(engine::Key::Enter);
    EXPECT_EQ(device.Count("menu_press"), 2);
}

}  // namespace
