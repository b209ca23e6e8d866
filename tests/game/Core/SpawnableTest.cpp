/*
 * Checks the life of spawned objects: their announcements of creation and destruction, the list of
 * existing spawnables, removal after a time, and the mock controllers. The spawnable cases copy a
 * template with a Meteor on it, whose two events feed a listener each, then step frames and read
 * the records. Creation is announced when the component starts and destruction when the object
 * really goes, so frames have to run between an action and its check. Cases that outlive their
 * object hold a Ref, which can still be asked whether the object exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/Core/DestroyByTime.h"
#include "game/Core/Meteor.h"
#include "game/Core/MockMovementController.h"
#include "game/Core/MockShootingController.h"
#include "game/Core/Spawnable.h"
#include "game/Event/GameEvent.h"
#include "support/EngineFixture.h"

namespace {

// Keeps every record raised on one channel.
class RecordingListener : public Event::IEventListener<Event::GameEventArgs> {
public:
    // Registers its own address and keeps a plain reference, so the channel must outlive the
    // listener. The destructor unregisters, which leaves no dangling pointer in the channel.
    explicit RecordingListener(Event::GameEvent& channel) : channel_(channel) {
        channel_.RegisterListener(this);
    }
    ~RecordingListener() override { channel_.UnregisterListener(this); }
    void OnEventRaised(const Event::GameEventArgsPtr& eventArgs) override {
        records.push_back(eventArgs);
    }
    std::vector<Event::GameEventArgsPtr> records;

private:
    Event::GameEvent& channel_;
};

class SpawnableTest : public testing_support::EngineFixture {
protected:
    // Each copy gets its Meteor and its channels from the builder. The builder captures the
    // fixture, so the template must not outlive it.
    engine::Template MakeTemplate(bool active) {
        return engine::Template(
            "spawnable",
            [this](engine::SceneObject& root) { Equip(root.AddComponent<Core::Meteor>()); },
            active);
    }
    void Equip(Core::Spawnable& spawnable) {
        spawnable.SpawnableCreatedEvent = created;
        spawnable.SpawnableDestroyedEvent = destroyed;
    }
    engine::SceneObject& Spawn(bool active) {
        return engine.Instantiate(MakeTemplate(active), {}, engine::Quat::Identity());
    }

    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("destroyed");
    // Declared after the channels they listen to, so they are built later and destroyed earlier
    // than these.
    RecordingListener createdRecords{*created};
    RecordingListener destroyedRecords{*destroyed};
};

TEST_F(SpawnableTest, AnnouncesCreationWhenItStartsNotWhenCopied) {
    engine::SceneObject& object = Spawn(true);
    EXPECT_TRUE(createdRecords.records.empty());

    Frames(2);

    ASSERT_EQ(createdRecords.records.size(), 1u);
    EXPECT_EQ(createdRecords.records[0]->sender.tryGet(), &object);
    EXPECT_EQ(createdRecords.records[0]->triggerEvent, nullptr);
    // The announcement came in the first of the two frames, so its time lies one frame behind the
    // present.
    EXPECT_FLOAT_EQ(createdRecords.records[0]->time, engine::Time::time() - kDelta);
}

TEST_F(SpawnableTest, InactiveCopyAnnouncesOnlyOnceActivated) {
    // A copy made inactive does not start, however many frames pass; its announcement waits for
    // the activation below.
    engine::SceneObject& object = Spawn(false);
    Frames(3);
    EXPECT_TRUE(createdRecords.records.empty());

    object.SetActive(true);
    Frames(1);

    ASSERT_EQ(createdRecords.records.size(), 1u);
    EXPECT_EQ(createdRecords.records[0]->sender.tryGet(), &object);
}

TEST_F(SpawnableTest, AnnouncesDestructionOnceAtTheEndOfTheFrame) {
    engine::SceneObject& object = Spawn(true);
    Frames(1);
    // Saved now, as the object is gone by the time the record is checked; the record is matched by
    // the sender's id.
    std::uint64_t id = object.id();

    object.GetComponent<Core::Spawnable>()->Destroy();
    // Destroy only marks the object: nothing is announced until the frame ends. The second frame
    // below shows that the announcement does not come twice.
    EXPECT_TRUE(destroyedRecords.records.empty());
    Frames(2);

    ASSERT_EQ(destroyedRecords.records.size(), 1u);
    EXPECT_EQ(destroyedRecords.records[0]->senderId, id);
}

TEST_F(SpawnableTest, IsListedFromItsMakingUntilItsObjectIsGone) {
    auto listed = [](const Core::Spawnable* spawnable) {
        const auto& all = Core::Spawnable::Existing();
        return std::find(all.begin(), all.end(), spawnable) != all.end();
    };
    // Made without an object, this one shows that the list is kept by construction and destruction
    // and not by being attached.
    auto loose = std::make_shared<Core::Meteor>();
    EXPECT_TRUE(listed(loose.get()));
    EXPECT_FALSE(loose->attached());
    engine::SceneObject& object = Spawn(false);
    auto* spawned = object.GetComponent<Core::Spawnable>();
    EXPECT_TRUE(listed(spawned));
    EXPECT_TRUE(spawned->attached());
    engine.Destroy(object);
    Frames(1);
    // The pointer dangles by now. It is only compared with the listed addresses and must not be
    // dereferenced.
    EXPECT_FALSE(listed(spawned));
    std::size_t before = Core::Spawnable::Existing().size();
    loose.reset();
    EXPECT_EQ(Core::Spawnable::Existing().size(), before - 1);
}

TEST_F(SpawnableTest, MeteorDestroysItsObject) {
    engine::Ref<engine::SceneObject> object(&Spawn(true));
    Frames(1);

    object->GetComponent<Core::Meteor>()->DestroyMeteor();
    Frames(1);

    EXPECT_FALSE(object.exists());
    EXPECT_EQ(destroyedRecords.records.size(), 1u);
}

TEST_F(SpawnableTest, UnloadingTheSceneAnnouncesEveryLiveSpawnable) {
    engine.RegisterScene(0, "play", [this](engine::Scene& scene) {
        for (int i = 0; i < 3; ++i) {
            Equip(scene.CreateObject("meteor").AddComponent<Core::Meteor>());
        }
    });
    engine.RegisterScene(1, "menu", [](engine::Scene&) {});
    engine.LoadSceneNow(0);
    Frames(1);
    // All three have to be started and announced first, so that the count after the unload is
    // about live spawnables.
    ASSERT_EQ(createdRecords.records.size(), 3u);

    engine.LoadSceneNow(1);

    // Checked without running a frame: the change of scene itself destroys the old objects and
    // raises their events.
    EXPECT_EQ(destroyedRecords.records.size(), 3u);
}

TEST_F(SpawnableTest, TimedDestroyCountsGameTime) {
    engine::Ref<engine::SceneObject> object(&Spawn(true));
    Frames(1);
    // The two seconds are of game time. The 250 frames at scale 0 use up none of it, so the object
    // still stands at 1.9 s and is gone by 2.1 s.
    object->GetComponent<Core::Spawnable>()->Destroy(2);

    engine::Time::setTimeScale(0);
    // Five seconds of frames while the game time stands still.
    Frames(250);
    EXPECT_TRUE(object.exists());

    engine::Time::setTimeScale(1);
    RunFor(1.9);
    EXPECT_TRUE(object.exists());
    RunFor(0.2);
    EXPECT_FALSE(object.exists());
    EXPECT_EQ(destroyedRecords.records.size(), 1u);
}

class DestroyByTimeTest : public testing_support::EngineFixture {
protected:
    engine::SceneObject& MakeTimed(float seconds) {
        engine::Template timed("timed", [seconds](engine::SceneObject& root) {
            // Set within the builder, so each copy has its period before its first frame.
            root.AddComponent<Core::DestroyByTime>().timeToDestroy = seconds;
        });
        return engine.Instantiate(timed, {}, engine::Quat::Identity());
    }
};

TEST_F(DestroyByTimeTest, RemovesItsObjectAfterTheTime) {
    engine::Ref<engine::SceneObject> object(&MakeTimed(1));
    RunFor(0.9);
    EXPECT_TRUE(object.exists());
    RunFor(0.2);
    EXPECT_FALSE(object.exists());
}

TEST_F(DestroyByTimeTest, ReenablingStartsAFullPeriodAgain) {
    engine::SceneObject& timed = MakeTimed(1);
    engine::Ref<engine::SceneObject> object(&timed);
    auto* component = timed.GetComponent<Core::DestroyByTime>();
    RunFor(0.5);
    component->SetEnabled(false);
    RunFor(2);
    ASSERT_TRUE(object.exists());

    component->SetEnabled(true);
    // Half a second had passed before the disabling. A resumed count would end 0.5 s from here, so
    // an object still there at 0.9 s proves that the period began anew.
    RunFor(0.9);
    EXPECT_TRUE(object.exists());
    RunFor(0.2);
    EXPECT_FALSE(object.exists());
}

TEST_F(DestroyByTimeTest, DeactivatedObjectIsKept) {
    engine::SceneObject& timed = MakeTimed(1);
    engine::Ref<engine::SceneObject> object(&timed);
    RunFor(0.5);
    timed.SetActive(false);
    // By now 2.5 s have passed for a period of one second, so the count did not go on while the
    // object was inactive.
    RunFor(2);
    EXPECT_TRUE(object.exists());
}

class MockControllersTest : public testing_support::EngineFixture {};

TEST_F(MockControllersTest, MovementDirectionIsResetWhenItsSceneLoads) {
    auto mock = std::make_shared<Core::MockMovementController>("formation");
    // The scene names the mock as an asset it uses, and loading the scene resets such an asset.
    // The direction is therefore written after the first load, and loading the same scene again
    // brings it back to 0.
    engine.RegisterScene(0, "play", [mock](engine::Scene& scene) { scene.Use(mock); });
    engine.LoadSceneNow(0);
    mock->Direction = -1;
    EXPECT_EQ(mock->GetDirection(), -1);

    engine.LoadSceneNow(0);

    EXPECT_EQ(mock->GetDirection(), 0);
}

TEST_F(MockControllersTest, ShootingAnswersWhatItsDriverWrote) {
    auto& trigger = Create("weapon").AddComponent<Core::MockShootingController>();
    EXPECT_FALSE(trigger.GetFireButtonDown());

    trigger.ShouldShoot = true;
    EXPECT_TRUE(trigger.GetFireButtonDown());
    trigger.ShouldShoot = false;
    EXPECT_FALSE(trigger.GetFireButtonDown());
}

}  // namespace
