/*
 * Checks when a weapon fires, what state its shots start in and how a reload spaces them. A mock
 * trigger decides whether the weapon shoots in a frame; the shot template notes time and frame as
 * it builds, and a recorder notes what the fired channel announces. The reload is a separate
 * switch that tests wire to that channel when they need it, so without the wiring the weapon can
 * fire frame after frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/MockShootingController.h"
#include "game/Core/Projectile.h"
#include "game/Core/WeaponComponent.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventListener.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using Recorder = combat_test::CombatRecorder<Event::GameEventArgs>;
// Less than the 0.3 s the lowering test waits first, so the reload under way is already over when
// this value is set.
constexpr float kReloadLowered = 0.25f;

// Time and frame are both kept, because shots without a reload are compared by frame number and
// those with one by seconds.
struct Shot {
    engine::Ref<engine::SceneObject> object;
    double time;
    long frame;
};

// The ship's layout: a "Weapon" child with its trigger, its weapon and its reload switch.
class WeaponFixture : public testing_support::EngineFixture {
protected:
    WeaponFixture() {
        ship.setPosition({1, -4, 0});
        gun.setLocalPosition({0, 0.5f, 0});
        weapon.controller = &trigger;
        weapon.ProjectileTemplate = shotTemplate;
        weapon.WeaponFiredEvent = fired;
        reload.ToDisable = &weapon;
    }

    // The reload of the ship: its fired channel switches the weapon off.
    void WireReload(float reloadTime) {
        // The listener gets its channel and response while its object is inactive, so both are in
        // place when activation enables it. A shot then raises the fired channel, which calls
        // Disable, and that keeps the weapon off for reloadTime. Each call adds another listener,
        // so a test calls this once.
        reload.TimeToDisable = reloadTime;
        engine::SceneObject& wiring = Create("ReloadWiring", &gun);
        wiring.SetActive(false);
        auto& listener = wiring.AddComponent<Event::GameEventListener>();
        listener.Event = fired;
        listener.Response.Add(&reload, &Core::DisableComponent::Disable);
        wiring.SetActive(true);
    }

    // Needs a shot that still exists and was built with a Projectile; neither is checked here.
    Core::Projectile& ProjectileOf(const Shot& shot) {
        return *shot.object->GetComponent<Core::Projectile>();
    }

    std::shared_ptr<Event::GameEvent> fired = std::make_shared<Event::GameEvent>("fired");
    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("destroyed");
    Recorder firedRecords{fired};
    std::vector<Shot> shots;
    // Building a shot also logs it in shots, independently of the fired channel. Comparing the two
    // lists shows whether a shot was made without being announced.
    std::shared_ptr<engine::Template> shotTemplate =
        std::make_shared<engine::Template>("Shot", [this](engine::SceneObject& root) {
            auto& projectile = root.AddComponent<Core::Projectile>();
            projectile.SpawnableCreatedEvent = created;
            projectile.SpawnableDestroyedEvent = destroyed;
            shots.push_back({&root, engine::Time::timeAsDouble(), engine::Time::frameCount()});
        });
    engine::SceneObject& ship = Create("Ship");
    engine::SceneObject& gun = Create("Weapon", &ship);
    Core::MockShootingController& trigger = gun.AddComponent<Core::MockShootingController>();
    Core::WeaponComponent& weapon = gun.AddComponent<Core::WeaponComponent>();
    Core::DisableComponent& reload = gun.AddComponent<Core::DisableComponent>();
};

using WeaponComponentTest = WeaponFixture;

TEST_F(WeaponComponentTest, FiresOncePerFrameOnlyWhileTheControllerSaysSo) {
    Frames(3);
    EXPECT_TRUE(shots.empty());

    // No reload is wired here, so four frames with the trigger held give exactly four shots, one
    // in each frame.
    trigger.ShouldShoot = true;
    Frames(4);
    trigger.ShouldShoot = false;
    Frames(3);

    ASSERT_EQ(shots.size(), 4u);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].frame, shots[i - 1].frame + 1);
    }
    EXPECT_EQ(firedRecords.records.size(), 4u);
}

TEST_F(WeaponComponentTest, ShotStartsAtTheMuzzleUnrotatedAndFliesFreeOfTheShip) {
    // The turned ship gives the gun a rotation that the shot must not take over. It also moves the
    // muzzle, which is why the position is read after the turn and before the shot.
    ship.setRotation(engine::Quat::AboutZ(30));
    const engine::Vec3 muzzle = gun.position();
    trigger.ShouldShoot = true;
    Frames(1);
    trigger.ShouldShoot = false;

    ASSERT_EQ(shots.size(), 1u);
    engine::SceneObject& shot = *shots[0].object;
    EXPECT_EQ(shot.parent(), nullptr);
    EXPECT_EQ(shot.rotation(), engine::Quat::Identity());
    EXPECT_NEAR(shot.position().x, muzzle.x, 1e-5);
    EXPECT_NEAR(shot.position().y, muzzle.y, 1e-5);

    // If the shot were a child of the ship or the gun, it would move along by four units. The
    // template sets no speed, so the shot is expected to stay where it started.
    ship.setPosition({5, -4, 0});
    Frames(2);
    EXPECT_NEAR(shot.position().x, muzzle.x, 1e-5);
    EXPECT_NEAR(shot.position().y, muzzle.y, 1e-5);
}

TEST_F(WeaponComponentTest, AnnouncesTheShotAfterItsOwnerIsSet) {
    // Moves the clock off zero, so a record whose time was never filled in would fail the last
    // check.
    Frames(2);
    bool ownerSetWhenAnnounced = false;
    // Runs during the raise itself, so it sees the projectile as other listeners would. The size
    // test comes first and guards the access to the first shot.
    firedRecords.onRaise = [&](const Event::GameEventArgsPtr&) {
        ownerSetWhenAnnounced = shots.size() == 1 && ProjectileOf(shots[0]).Owner == &gun;
    };
    trigger.ShouldShoot = true;
    Frames(1);

    EXPECT_TRUE(ownerSetWhenAnnounced);
    ASSERT_EQ(firedRecords.records.size(), 1u);
    const Event::GameEventArgs& record = *firedRecords.records[0];
    EXPECT_EQ(record.sender.tryGet(), &gun);
    EXPECT_EQ(record.triggerEvent, nullptr);
    EXPECT_FLOAT_EQ(record.time, engine::Time::time());
}

TEST_F(WeaponComponentTest, FiresWithoutAFiredChannel) {
    // The recorder still listens to the fixture's channel, which is now no longer raised. Shots
    // must be built and given their owner all the same.
    weapon.WeaponFiredEvent = nullptr;
    trigger.ShouldShoot = true;
    Frames(2);

    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(ProjectileOf(shots[1]).Owner, &gun);
    EXPECT_TRUE(firedRecords.records.empty());
}

TEST_F(WeaponComponentTest, TemplateWithoutProjectileIsReportedAndNotAnnounced) {
    // Tells the fixture to expect one exception out of the frames, matching the single frame in
    // which the trigger is held. The missing Projectile must stop the shot before the
    // announcement.
    ExpectEscapedExceptions(1);
    weapon.ProjectileTemplate =
        std::make_shared<engine::Template>("Rock", [](engine::SceneObject&) {});
    trigger.ShouldShoot = true;
    Frames(1);

    EXPECT_TRUE(log.contains("Projectile"));
    EXPECT_TRUE(firedRecords.records.empty());
}

class ReloadTest : public WeaponFixture, public ::testing::WithParamInterface<float> {};

TEST_P(ReloadTest, AutomaticFireWaitsForTheReloadBetweenShots) {
    const float reloadTime = GetParam();
    WireReload(reloadTime);
    trigger.ShouldShoot = true;

    RunFor(1.5);

    // Without enough shots the loop below would check few gaps or none. Even the longest case,
    // 0.25 s plus two frames of 0.02 s, gives a gap of at most 0.29 s and so fits several shots
    // into 1.5 s.
    ASSERT_GE(shots.size(), 3u);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        double gap = shots[i].time - shots[i - 1].time;
        if (reloadTime <= 0) {
            EXPECT_EQ(shots[i].frame, shots[i - 1].frame + 1) << "shot " << i;
        } else {
            // The weapon may come back and fire a little late because both steps wait for frames,
            // but it must not fire early. Two frames is the slack granted.
            EXPECT_GT(gap, reloadTime - kTimeTolerance) << "shot " << i;
            EXPECT_LE(gap, reloadTime + 2 * kDelta + kTimeTolerance) << "shot " << i;
        }
    }
    EXPECT_EQ(firedRecords.records.size(), shots.size());
}

INSTANTIATE_TEST_SUITE_P(Times, ReloadTest, ::testing::Values(0.0f, 0.1f, 0.25f),
                         [](const auto& info) {
                             // Test names cannot contain a decimal point, so the time is given in
                             // whole milliseconds: 0.25 becomes Reload250Ms.
                             return info.param == 0
                                        ? std::string("NoReload")
                                        : "Reload" +
                                              std::to_string(std::lround(info.param * 1000)) + "Ms";
                         });

TEST_F(WeaponComponentTest, LoweringTheReloadShortensTheOneUnderWay) {
    WireReload(1.0f);
    trigger.ShouldShoot = true;
    Frames(1);
    ASSERT_EQ(shots.size(), 1u);

    // The elapsed 0.3 s counts toward the lowered reload of 0.25 s, so the weapon fires within two
    // frames. If the wait started over at the change, the gap would be at least 0.55 s and the
    // last check would fail.
    RunFor(0.3);
    reload.SetTimeToDisable(kReloadLowered);
    Frames(2);

    ASSERT_EQ(shots.size(), 2u);
    EXPECT_LT(shots[1].time - shots[0].time, 0.3 + 2 * kDelta + kTimeTolerance);
}

}  // namespace
