// The play scene as it is loaded: the channels its objects raise reach the handlers they are
// meant to, and what a hit or a death removes is removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienController.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/GameOverController.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/ShootingController.h"
#include "game/Core/SpaceShipMovementComponent.h"
#include "game/Core/WeaponComponent.h"
#include "game/Event/Records.h"
#include "support/CaseName.h"
#include "support/CombatRecorder.h"

namespace {

using Recorder = combat_test::CombatRecorder<Event::GameEventArgs>;
using engine::SceneObject;

// Long enough for a shot placed on its target to meet it in the physics world.
constexpr int kMeetingFrames = 3;

// Adds to the loaded play scene the lookups, the shots and the game-over recorder that the tests
// share. Tests drop a shot straight onto its target and step a few frames, so no aiming or long
// flight enters the result.
class PlaySceneWiring : public play_test::PlaySceneFixture {
protected:
    // Looks only among the ship's direct children. A missing child ends the test with a message
    // instead of handing a null pointer to the caller.
    SceneObject& Weapon() {
        for (SceneObject* child : Ship().children()) {
            if (child->name() == "Weapon") {
                return *child;
            }
        }
        throw std::runtime_error("the ship has no child named Weapon");
    }
    Core::HealthComponent& ShipHealth() { return *Ship().GetComponent<Core::HealthComponent>(); }

    // Hands back a Ref because the shot may be destroyed in the frames that follow; the caller can
    // still ask exists() afterwards, which a plain reference would not allow.
    engine::Ref<SceneObject> ShootAt(const std::shared_ptr<engine::Template>& shot,
                                     engine::Vec3 where) {
        return &engine.Instantiate(*shot, where, engine::Quat::Identity());
    }

    // An alien of the first wave once it stands in place, the one farthest from the ship's line
    // of fire, so that only the test's shot reaches it.
    SceneObject& AlienOutOfTheShipsFire() {
        // The recorder hears only what is raised after this point, so the helper has to be called
        // before the first wave is done spawning.
        Recorder spawnDone{assets.spawnDone};
        RunUntil([&] { return !spawnDone.records.empty(); }, 20, "the first wave's spawn done");
        std::vector<Core::Alien*> aliens =
            Named("Formation").GetComponentsInChildren<Core::Alien>(false);
        // The run may also end at its limit of 20 without the record. An empty list must not go
        // further either: max_element would return the end, which cannot be dereferenced.
        if (spawnDone.records.empty() || aliens.empty()) {
            throw std::runtime_error("the first wave never stood in place");
        }
        // Only the distance along x counts, to either side. With the ship at 0 and aliens at -3, 1
        // and 2 the distances are 3, 1 and 2, so the alien at -3 is chosen.
        auto sideways = [&](const Core::Alien* alien) {
            return std::abs(alien->sceneObject().position().x - Ship().position().x);
        };
        return (*std::max_element(aliens.begin(), aliens.end(),
                                  [&](auto* a, auto* b) { return sideways(a) < sideways(b); }))
            ->sceneObject();
    }

    // The formation carries explosions along sideways, a little in the frames after the death.
    int ExplosionsNear(engine::Vec3 where) {
        // Counts clones less than half a unit away in the plane; z is ignored. The squared
        // distance is compared, which spares the root: an offset of 0.3, 0.3 gives 0.18 and
        // counts, 0.4, 0.4 gives 0.32 and does not.
        int n = 0;
        for (const auto& object : engine.scene().objects()) {
            engine::Vec3 offset = object->position() - where;
            n += object->name() == "Explosion(Clone)" &&
                 offset.x * offset.x + offset.y * offset.y < 0.25f;
        }
        return n;
    }

    const content::Templates& templates = content::Templates::Get();
    // A member rather than a local, so it listens before the test body starts and a game over
    // raised at any point of the test is counted.
    Recorder gameOver{assets.gameOver};
};

TEST_F(PlaySceneWiring, ShipCarriesItsMoverHealthAndAWeaponChildWithItsReloadSwitch) {
    auto* mover = Ship().GetComponent<Core::SpaceShipMovementComponent>();
    ASSERT_NE(mover, nullptr);
    // Compares addresses: the mover has to raise the very channel the assets hold, since listeners
    // on another one would hear nothing.
    EXPECT_EQ(mover->ObjectMovedEvent, assets.shipMoved);
    EXPECT_TRUE(mover->LeftLimit.exists());
    EXPECT_TRUE(mover->RightLimit.exists());
    // Limits placed in the wrong order would pass the two checks above, so their positions are
    // compared too.
    EXPECT_LT(mover->LeftLimit->position().x, mover->RightLimit->position().x);
    // Has to come before ShipHealth(), which dereferences the component without a check.
    ASSERT_NE(Ship().GetComponent<Core::HealthComponent>(), nullptr);
    EXPECT_FLOAT_EQ(ShipHealth().CurrentHealth(), content::tuning::kShipLives);

    SceneObject& weaponHost = Weapon();
    auto* weapon = weaponHost.GetComponent<Core::WeaponComponent>();
    auto* trigger = weaponHost.GetComponent<Core::ShootingController>();
    auto* reload = weaponHost.GetComponent<Core::DisableComponent>();
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(reload, nullptr);
    // Both references are followed to their ends: the weapon asks the controller on its own
    // object, and the reload switch turns off that same weapon.
    EXPECT_EQ(weapon->controller.tryGet(), trigger);
    EXPECT_EQ(reload->ToDisable.tryGet(), weapon);
}

TEST_F(PlaySceneWiring, EveryShotOfTheShipSwitchesItsWeaponOffForTheReload) {
    Recorder fired{assets.shipWeaponFired};
    auto* weapon = Weapon().GetComponent<Core::WeaponComponent>();
    std::vector<double> shotTimes;
    // Takes the time inside the raise, while the clock still stands at the moment of the shot.
    fired.onRaise = [&](const Event::GameEventArgsPtr&) {
        shotTimes.push_back(engine::Time::timeAsDouble());
    };

    // One frame is enough for the first shot, and the weapon must be off by the end of that same
    // frame.
    Frames(1);
    ASSERT_EQ(fired.records.size(), 1u);
    EXPECT_EQ(fired.records[0]->sender.tryGet(), &Weapon());
    EXPECT_FALSE(weapon->enabled());

    RunFor(2);
    // Four shots give at least three gaps. Without this the loop below could pass without
    // comparing anything.
    ASSERT_GE(shotTimes.size(), 4u);
    for (std::size_t i = 1; i < shotTimes.size(); ++i) {
        // Only a lower bound: frames come in steps, so a gap may be longer than the reload time,
        // but not shorter beyond the rounding tolerance.
        EXPECT_GE(shotTimes[i] - shotTimes[i - 1], content::tuning::kReloadSeconds - kTimeTolerance)
            << "shot " << i;
    }
}

TEST_F(PlaySceneWiring, EnemyShotCostsTheShipALifeAndIsRemoved) {
    Recorder healthChanged{assets.shipHealthChanged};
    engine::Ref<SceneObject> shot = ShootAt(templates.enemyProjectile, Ship().position());
    // Taken while the shot lives, for the callback to compare with; the Ref no longer leads to it
    // once it is destroyed.
    SceneObject* shotObject = shot.tryGet();
    bool causedByTheShot = false;
    healthChanged.onRaise = [&](const Event::GameEventArgsPtr& record) {
        // The cast gives null when the trigger is missing or of another kind, and the flag then
        // stays false.
        auto* cause = dynamic_cast<Event::CollisionGameEventArgs*>(record->triggerEvent.get());
        causedByTheShot = cause != nullptr && cause->OtherCollider == shotObject;
    };

    Frames(kMeetingFrames);

    EXPECT_FLOAT_EQ(ShipHealth().CurrentHealth(), content::tuning::kShipLives - 1);
    // Exactly one record: a shot that lingered and struck again would leave a second.
    EXPECT_EQ(healthChanged.records.size(), 1u);
    EXPECT_TRUE(causedByTheShot);
    EXPECT_FALSE(shot.exists());
    EXPECT_TRUE(gameOver.records.empty());
}

TEST_F(PlaySceneWiring, ShipsLastLifeEndsTheGame) {
    // With one life left a single shot is enough, whatever number of lives the ship starts with.
    ShipHealth().SetHealth(1);

    ShootAt(templates.enemyProjectile, Ship().position());
    Frames(kMeetingFrames);

    // Stops here if there is no record, because the next line reads the first one.
    ASSERT_EQ(gameOver.records.size(), 1u);
    EXPECT_EQ(gameOver.records[0]->sender.tryGet(), &Named("GameOver"));
}

TEST_F(PlaySceneWiring, ShotsMeetingInFlightRemoveEachOther) {
    // Off to the side, where no alien and no ship stands.
    constexpr engine::Vec3 kMeeting{-11, 0, 0};
    // Both shots start on the same point and so overlap at once; the result does not depend on how
    // fast or which way they fly.
    engine::Ref<SceneObject> ours = ShootAt(templates.playerProjectile, kMeeting);
    engine::Ref<SceneObject> theirs = ShootAt(templates.enemyProjectile, kMeeting);

    Frames(kMeetingFrames);

    EXPECT_FALSE(ours.exists());
    EXPECT_FALSE(theirs.exists());
}

TEST_F(PlaySceneWiring, PlayerShotKillsAnAlienWhichLeavesAnExplosionAndIsDestroyed) {
    SceneObject* target = &AlienOutOfTheShipsFire();
    // The plain pointer serves to recognise the sender, the Ref to tell later whether the object
    // still exists.
    engine::Ref<SceneObject> alive = target;
    engine::Vec3 deathPlace{};
    // Counted while the records are raised: a dead sender cannot be told from another one later.
    int deaths = 0;
    int destructions = 0;
    Recorder died{assets.alienDied};
    died.onRaise = [&](const Event::GameEventArgsPtr& record) {
        // The ship keeps firing and may kill other aliens in these frames, so only records sent by
        // the target count.
        if (record->sender == target) {
            ++deaths;
            // Must be read during the raise; after the frames below the target is gone.
            deathPlace = target->position();
        }
    };
    Recorder destroyed{assets.alienDestroyed};
    destroyed.onRaise = [&](const Event::GameEventArgsPtr& record) {
        destructions += record->sender == target;
    };

    engine::Ref<SceneObject> shot = ShootAt(templates.playerProjectile, target->position());
    Frames(kMeetingFrames);

    EXPECT_FALSE(alive.exists());
    EXPECT_FALSE(shot.exists());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(destructions, 1);
    EXPECT_EQ(ExplosionsNear(deathPlace), 1);
}

TEST_F(PlaySceneWiring, TheAliensOfAWaveChangeTheirPictureTogether) {
    // Called only for its waiting: the wave has to stand in place before its pictures are
    // compared. The alien it returns is not needed.
    AlienOutOfTheShipsFire();
    // Looked up afresh each time: the ship's fire may take aliens away meanwhile, and leave
    // explosions of one picture in the formation.
    auto framesShown = [&] {
        // A set keeps equal frame numbers once, so a size of 1 means that every alien shows the
        // same picture. No aliens would give size 0, which fails too.
        std::set<int> frames;
        for (auto* alien : Named("Formation").GetComponentsInChildren<Core::Alien>(false)) {
            frames.insert(alien->sceneObject().GetComponent<engine::Sprite>()->frame);
        }
        return frames;
    };
    std::set<int> before = framesShown();
    ASSERT_EQ(before.size(), 1u);
    // Runs for the time of one picture, long enough for the change to come, and the aliens must
    // agree again afterwards.
    RunFor(content::tuning::kAlienSecondsPerFrame);
    std::set<int> after = framesShown();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(*after.begin(), *before.begin());
}

struct LineCase {
    const char* name;
    float belowLine;  // how far below the invasion line the alien stands
    std::size_t gameOvers;
};

class InvasionLine : public PlaySceneWiring, public ::testing::WithParamInterface<LineCase> {};

TEST_P(InvasionLine, FormationsMovedDownChannelReachesTheGameOverTrigger) {
    auto* formation = Named("Formation").GetComponent<Core::AlienController>();
    ASSERT_NE(formation, nullptr);
    ASSERT_EQ(formation->AlienMovedDownEvent, assets.alienMovedDown);
    SceneObject& alien = Create("Alien");
    // Subtracting the distance makes positive values lie below: with the line at y = -4, the case
    // 0.5 stands at -4.5 and the case -0.5 at -3.5.
    alien.setPosition({0, Named("InvasionLine").position().y - GetParam().belowLine, 0});

    formation->AlienMovedDownEvent->Raise(Event::RecordNow(alien));

    // No frame runs between the raise and this check, so the way from the formation's channel to
    // the game over has to complete within the raise.
    EXPECT_EQ(gameOver.records.size(), GetParam().gameOvers);
}

// An alien exactly on the line does not end the game yet; only one below it does.
INSTANTIATE_TEST_SUITE_P(Cases, InvasionLine,
                         ::testing::Values(LineCase{"Above", -0.5f, 0}, LineCase{"OnIt", 0, 0},
                                           LineCase{"Below", 0.5f, 1}),
                         testing_support::CaseName());

}  // namespace
