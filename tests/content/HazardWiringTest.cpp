// The power-ups, the bonus alien, the meteors and the star field as the play scene wires them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/BonusAlienSpawner.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/Meteor.h"
#include "game/Core/MeteorSpawner.h"
#include "game/Core/Spawner.h"
#include "game/Core/Upgrade.h"
#include "game/Core/UpgradeSpawner.h"
#include "game/Event/CollisionEventListener.h"
#include "game/Event/Records.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using Recorder = combat_test::CombatRecorder<Event::GameEventArgs>;
using HitRecorder = combat_test::CombatRecorder<Event::CollisionGameEventArgs>;

// Long enough for two objects placed on each other to meet in the physics world.
constexpr int kMeetingFrames = 3;
// Off to the side, where no alien, shot or ship stands.
constexpr engine::Vec3 kAside{-12, -2, 0};

// Loads the play scene into an engine with physics and silent audio, then checks how its
// power-ups, bonus alien, meteors and stars act on the ship and on each other. Tests either look
// up a spawner in the loaded scene and read its settings, or place clones of the shared templates
// by hand and step frames until physics brings them into contact. Outcomes are read from the
// ship's components, from recorders attached to events, and from engine::Ref handles that tell
// whether an object still exists. The constructor registers the scenes before loading one by name,
// so each test starts with the scene in place.
class HazardWiring : public testing_support::EngineFixture {
protected:
    HazardWiring() {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
        content::RegisterScenes(engine, {});
        engine.LoadSceneNow(content::kPlayScene);
    }

    // Throws instead of returning null, so callers can dereference at once. A gtest ASSERT is no
    // option here, since it needs a function that returns void.
    SceneObject& Named(const std::string& name) {
        SceneObject* object = engine.scene().Find(name);
        if (object == nullptr) {
            throw std::runtime_error("the play scene has no " + name);
        }
        return *object;
    }
    SceneObject& Ship() { return Named("SpaceShip"); }
    float Lives() { return Ship().GetComponent<Core::HealthComponent>()->CurrentHealth(); }
    // Catching rapid fire lowers this value, so a smaller number is the better one.
    float Reload() {
        return Ship().GetComponentInChildren<Core::DisableComponent>()->TimeToDisable;
    }

    // The result is a Ref because tests ask exists() after the object may have been destroyed,
    // when a plain reference would dangle.
    engine::Ref<SceneObject> Place(const std::shared_ptr<engine::Template>& what,
                                   engine::Vec3 where) {
        return &engine.Instantiate(*what, where, engine::Quat::Identity());
    }

    // Adds one for each object that both carries a T and is active in the hierarchy, so
    // switched-off objects are left out.
    template <class T>
    int CountLive() {
        int n = 0;
        for (const auto& object : engine.scene().objects()) {
            n += object->GetComponent<T>() != nullptr && object->activeInHierarchy();
        }
        return n;
    }

    // Unlike CountLive, this makes no check for activity, and it takes at most one spawner from an
    // object.
    std::vector<Core::Spawner*> StarSpawners() {
        std::vector<Core::Spawner*> spawners;
        for (const auto& object : engine.scene().objects()) {
            if (auto* spawner = object->GetComponent<Core::Spawner>()) {
                spawners.push_back(spawner);
            }
        }
        return spawners;
    }

    const content::GameAssets& assets = content::GameAssets::Get();
    const content::Templates& templates = content::Templates::Get();
};

TEST_F(HazardWiring, PowerupSpawnerDropsOneUpAndRapidFireByTheirWeights) {
    auto* spawner = Named("PowerupSpawner").GetComponent<Core::UpgradeSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->UpgradeTemplates.size(), 2u);
    EXPECT_EQ(spawner->UpgradeTemplates[0]->name(), "1 Up");
    EXPECT_EQ(spawner->UpgradeTemplates[1]->name(), "Rapid Fire");
    // About every 20 to 40 s of game time.
    float meanSeconds = 1 / (spawner->SpawnAttemptsPerSecond * spawner->SpawnProb);
    // Attempts per second times the chance of each gives drops per second, and its inverse is the
    // mean wait. For example, 2 attempts a second at a chance of 0.02 make 0.04 drops a second, or
    // one every 25 s.
    EXPECT_GE(meanSeconds, 20);
    EXPECT_LE(meanSeconds, 40);
    Frames(1);
    // Indices() repeats a template's index according to its weight, so counting the 1s counts the
    // entries for Rapid Fire.
    EXPECT_EQ(std::count(spawner->Indices().begin(), spawner->Indices().end(), 1), 66);
}

struct CatchCase {
    const char* name;
    // Index into templates.upgrades: 0 is the extra life, 1 is rapid fire.
    int kind;
    float livesGained;
    // Signed change, negative when the catch shortens the reload.
    float reloadGained;
};

class Catch : public HazardWiring, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(Catch, TheShipCatchesAPowerupWhichGoesAndNamesItselfInItsHit) {
    float lives = Lives();
    float reload = Reload();
    HitRecorder hits{assets.upgradeHit};
    engine::Ref<SceneObject> powerup =
        Place(templates.upgrades[GetParam().kind], Ship().position());
    // The id is read now because the power-up is gone once the frames have run.
    std::uint64_t sent = powerup->id();

    Frames(kMeetingFrames);

    EXPECT_FALSE(powerup.exists());
    // Stops the test here unless there is exactly one hit, which also keeps records[0] valid.
    ASSERT_EQ(hits.records.size(), 1u);
    EXPECT_EQ(hits.records[0]->senderId, sent);
    EXPECT_FLOAT_EQ(Lives(), lives + GetParam().livesGained);
    EXPECT_FLOAT_EQ(Reload(), reload + GetParam().reloadGained);
}

// Each case also states what must stay the same: the extra life leaves the reload alone, and rapid
// fire leaves the lives alone. The case names become part of the test names, which allow no
// spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, Catch,
                         ::testing::Values(CatchCase{"OneUp", 0, 1, 0},
                                           CatchCase{"RapidFire", 1, 0,
                                                     -content::tuning::kRapidFireStep}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardWiring, RapidFireIsWorthCatchingThreeOrFourTimes) {
    int useful = 0;
    for (int i = 0; i < 8; ++i) {
        // Read afresh on each pass, so a catch is compared with the one before it. Once a catch no
        // longer lowers the reload, it adds nothing to the count.
        float before = Reload();
        Place(templates.upgrades[1], Ship().position());
        Frames(kMeetingFrames);
        useful += Reload() < before;
    }
    EXPECT_GE(useful, 3);
    EXPECT_LE(useful, 4);
}

TEST_F(HazardWiring, AMissedPowerupFallsOutOfThePlayAreaAndGoes) {
    engine::Ref<SceneObject> powerup = Place(templates.upgrades[0], kAside);
    float startY = powerup->position().y;
    RunFor(1);
    ASSERT_TRUE(powerup.exists());
    // After one second the distance fallen equals the speed in units per second, give or take 0.1.
    EXPECT_NEAR(startY - powerup->position().y, content::tuning::kUpgradeFallSpeed, 0.1f);
    RunFor(4);
    EXPECT_FALSE(powerup.exists());
}

TEST_F(HazardWiring, TheBonusAlienDiesOfOneShotLikeAnAlienAndIsHeardDying) {
    engine::Ref<SceneObject> bonus = Place(templates.bonusAlien, kAside);
    ASSERT_NE(bonus->name().find("BonusAlien"), std::string::npos);
    bool presentWhenHeard = false;
    Recorder died{assets.bonusAlienDied};
    // Runs while the event is being raised. The alien no longer exists after the frames below, so
    // its presence can only be checked at this moment.
    died.onRaise = [&](const Event::GameEventArgsPtr& record) {
        presentWhenHeard = record->sender.exists() && record->sender == bonus.tryGet();
    };
    engine::Ref<SceneObject> shot = Place(templates.playerProjectile, bonus->position());

    Frames(kMeetingFrames);

    EXPECT_EQ(died.records.size(), 1u);
    EXPECT_TRUE(presentWhenHeard);
    EXPECT_FALSE(bonus.exists());
    EXPECT_FALSE(shot.exists());
    EXPECT_NE(engine.scene().Find("Explosion(Clone)"), nullptr);
}

TEST_F(HazardWiring, TheBonusAlienSpawnerSendsItFromEitherSideAcrossTheTop) {
    auto* spawner = Named("BonusAlienSpawner").GetComponent<Core::BonusAlienSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->BonusTemplate, templates.bonusAlien);
    SceneObject& left = *spawner->LeftSpawnPoint;
    SceneObject& right = *spawner->RightSpawnPoint;
    // Both entry points lie beyond the ship's sideways limits, one on each side.
    EXPECT_LT(left.position().x, -content::tuning::kShipLimitX);
    EXPECT_GT(right.position().x, content::tuning::kShipLimitX);
    EXPECT_GT(left.position().y, content::tuning::kSpawnPoint.y);
}

TEST_F(HazardWiring, AMeteorBlocksAnAliensLineOfFire) {
    SceneObject& gunHost = Create("Gun");
    // Puts the gun at (-12, 1, 0), three units straight above the spot where the meteor is placed.
    gunHost.setPosition(kAside + engine::Vec3{0, 3, 0});
    auto& gun = gunHost.AddComponent<Core::AlienShootingController>();
    Frames(1);
    // The gun must be free to shoot first, or the refusal below would say nothing about the
    // meteor.
    ASSERT_TRUE(gun.CanShoot());
    Place(templates.meteors[0], kAside);
    Frames(1);
    EXPECT_FALSE(gun.CanShoot());
}

TEST_F(HazardWiring, EveryMeteorLookCostsTheShipALifeOnContactAndBursts) {
    ASSERT_GE(templates.meteors.size(), 2u);
    for (const auto& look : templates.meteors) {
        // The same ship takes every hit, so the lives are read again for each look. It has to
        // survive them all, as Lives() throws once the ship has left the scene.
        float lives = Lives();
        engine::Ref<SceneObject> meteor = Place(look, Ship().position());
        Frames(kMeetingFrames);
        EXPECT_FALSE(meteor.exists()) << look->name();
        EXPECT_FLOAT_EQ(Lives(), lives - 1) << look->name();
    }
}

TEST_F(HazardWiring, AShotOfTheShipBringsAMeteorDown) {
    engine::Ref<SceneObject> meteor = Place(templates.meteors[1], kAside);
    engine::Ref<SceneObject> shot = Place(templates.playerProjectile, kAside);
    Frames(kMeetingFrames);
    EXPECT_FALSE(meteor.exists());
    EXPECT_FALSE(shot.exists());
}

TEST_F(HazardWiring, AStillShipDrawsAMeteorAndASteeredOneDoesNot) {
    auto* spawner = Named("MeteorSpawner").GetComponent<Core::MeteorSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->MaxStationaryTime, content::tuning::kMaxStationarySeconds);
    // The ship's steering channel reaches the spawner.
    for (int i = 0; i < 250; ++i) {
        // Raised on every frame, so the spawner keeps hearing of movement and its stationary time
        // does not run out.
        assets.shipMoved->Raise(Event::RecordNow(Ship()));
        Frames(1);
    }
    EXPECT_EQ(CountLive<Core::Meteor>(), 0);
    // With no more movement reported, the wait runs just 0.1 s past the limit, enough for a single
    // meteor.
    RunFor(content::tuning::kMaxStationarySeconds + 0.1f);
    EXPECT_EQ(CountLive<Core::Meteor>(), 1);
}

TEST_F(HazardWiring, StarsDriftThroughTheFieldAndBackIntoTheirOwnPoolsWhichNeverGrow) {
    std::vector<Core::Spawner*> spawners = StarSpawners();
    ASSERT_FALSE(spawners.empty());
    std::vector<std::size_t> made;
    std::vector<std::unique_ptr<HitRecorder>> exits;
    for (Core::Spawner* spawner : spawners) {
        // The stars are children of their spawner, so the child count is the pool's size before
        // play.
        made.push_back(spawner->sceneObject().children().size());
        auto* listener = spawner->sceneObject().GetComponent<Event::CollisionEventListener>();
        ASSERT_NE(listener, nullptr);
        // Held by pointer, so each recorder keeps its address while the vector grows.
        exits.push_back(std::make_unique<HitRecorder>(listener->Event));
    }

    RunFor(60);

    std::size_t returned = 0;
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        // An unchanged count after a minute shows that stars were reused and none were added.
        EXPECT_EQ(spawners[i]->sceneObject().children().size(), made[i])
            << spawners[i]->sceneObject().name();
        for (const auto& record : exits[i]->records) {
            // Only its own stars come back to a spawner.
            EXPECT_EQ(record->sender->parent(), &spawners[i]->sceneObject());
        }
        returned += exits[i]->records.size();
    }
    // More returns than spawners means at least one spawner got stars back twice or more.
    EXPECT_GT(returned, spawners.size());
}

TEST_F(HazardWiring, AMinuteOfPlayLogsNoError) {
    RunFor(60);
    // Other kinds of log line do not fail the test.
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
    EXPECT_EQ(log.count(engine::LogKind::Exception), 0);
}

}  // namespace
