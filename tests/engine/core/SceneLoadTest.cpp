/*
 * Checks when scene loads happen and what survives them. Two scenes are registered with callbacks
 * that fill them at each load, and their recorders and asset write to one journal, which shows the
 * order of teardown, asset loading and creation. Outside a frame, LoadSceneNow switches at once; a
 * load asked for inside a frame, by either call, waits for the end of that frame. Further tests
 * cover static state, objects created during teardown and unknown scene numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Recorder.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Journal;
using core_test::Recorder;
using engine::Ref;
using engine::SceneObject;

// Notes each load in the journal it shares with the recorders.
class LoadCountingAsset : public engine::Asset {
public:
    explicit LoadCountingAsset(Journal& journal) : Asset("counting"), journal_(journal) {}
    void OnLoad() override { journal_.push_back("asset:OnLoad"); }

private:
    Journal& journal_;
};

// Counts every creation in a class-wide counter.
class Census : public engine::Component {
public:
    // Belongs to the class, so it keeps its value when the components and their scene are gone,
    // and also from one test to the next.
    static inline int created = 0;

protected:
    void OnCreate() override { ++created; }
};

class SceneLoadTest : public core_test::RecordingFixture {
protected:
    void SetUp() override {
        // Runs again at each load of scene 0, while the asset it uses is the same object each
        // time.
        engine.RegisterScene(0, "first", [this](engine::Scene& scene) {
            scene.Use(asset);
            SceneObject& root = scene.CreateObject("old");
            root.AddComponent<Recorder>(journal, "old");
            scene.CreateObject("oldChild", &root).AddComponent<Recorder>(journal, "oldChild");
            root.AddComponent<Census>();
        });
        engine.RegisterScene(1, "second", [this](engine::Scene& scene) {
            scene.CreateObject("new").AddComponent<Recorder>(journal, "new");
            scene.CreateObject("census").AddComponent<Census>();
        });
    }
    // The journal lives in a base of the fixture, so it already exists when this initializer binds
    // to it.
    std::shared_ptr<LoadCountingAsset> asset = std::make_shared<LoadCountingAsset>(journal);
};

TEST_F(SceneLoadTest, LoadRequestedDuringFrameRunsAtEndOfFrameAfterDestroyingTheOldObjects) {
    engine.LoadSceneNow(0);
    SceneObject* old = engine.scene().Find("old");
    ASSERT_NE(old, nullptr);
    Ref<SceneObject> oldRef(old);
    Recorder& loader = *old->GetComponent<Recorder>();
    bool stillThereAfterRequest = false;
    // Gets the first frame's hooks out of the way, so that after the clear the journal holds just
    // the frame with the load.
    Frames(1);
    journal.clear();
    loader.onUpdate = [&](Recorder&) {
        engine.LoadScene(1);
        // Read right after the request, while still inside Update, to prove that asking for a load
        // changes nothing yet.
        stillThereAfterRequest = engine.scene().index() == 0 && oldRef.exists();
    };
    Frames(1);

    EXPECT_TRUE(stillThereAfterRequest);
    EXPECT_FALSE(oldRef.exists());
    EXPECT_EQ(engine.scene().index(), 1);
    // The child still updates after its parent asked for the load. Then all old objects are
    // disabled before the first is destroyed, and the new ones are created and enabled last; their
    // OnStart does not belong to this frame.
    EXPECT_EQ(journal,
              (Journal{"old:Update", "oldChild:Update", "old:OnDisable", "oldChild:OnDisable",
                       "old:OnDestroy", "oldChild:OnDestroy", "new:OnCreate", "new:OnEnable"}));
}

TEST_F(SceneLoadTest, AssetLoadHookRunsAtEveryLoadOfASceneThatUsesItBeforeObjectsAreCreated) {
    engine.LoadSceneNow(0);
    engine.LoadSceneNow(1);
    engine.LoadSceneNow(0);
    // Scene 0 is loaded twice and scene 1 does not use the asset, so three loads give two calls.
    EXPECT_EQ(core_test::Count(journal, "asset:OnLoad"), 2);
    auto firstCreate = std::find(journal.begin(), journal.end(), "old:OnCreate");
    EXPECT_EQ(firstCreate - journal.begin(), 1);
    EXPECT_EQ(journal.front(), "asset:OnLoad");
}

TEST_F(SceneLoadTest, AssetUsedTwiceBySceneLoadsOncePerLoad) {
    engine.RegisterScene(2, "twice", [this](engine::Scene& scene) {
        scene.Use(asset);
        scene.Use(asset);
    });
    engine.LoadSceneNow(2);
    EXPECT_EQ(core_test::Count(journal, "asset:OnLoad"), 1);
    // Using the same asset twice adds a single entry to the scene.
    EXPECT_EQ(engine.scene().assets().size(), 1u);
}

TEST_F(SceneLoadTest, ClassWideStateAndTimeScaleOutliveLoads) {
    // Other tests in this process may have raised the counter already.
    Census::created = 0;
    engine::Time::setTimeScale(0.5f);
    engine.LoadSceneNow(0);
    engine.LoadScene(1);
    Frames(1);
    // One Census in each of the two scenes: the second load adds to the count instead of starting
    // it over.
    EXPECT_EQ(Census::created, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(SceneLoadTest, ObjectCreatedWhileTheOldSceneIsTornDownDoesNotOutliveIt) {
    engine.LoadSceneNow(0);
    Ref<SceneObject> late;
    // The hook fires while the old scene is being torn down, so "late" is created in the middle of
    // that.
    engine.scene().Find("old")->GetComponent<Recorder>()->onDestroy = [&](Recorder&) {
        SceneObject& o = engine.CreateObject("late");
        o.AddComponent<Recorder>(journal, "late");
        late = Ref<SceneObject>(&o);
    };
    engine.LoadSceneNow(1);
    // Gives "late" two frames in which it would update if it had survived.
    Frames(2);
    EXPECT_FALSE(late.exists());
    EXPECT_EQ(core_test::Count(journal, "late:Update"), 0);
    EXPECT_EQ(engine.scene().Find("late"), nullptr);
}

TEST_F(SceneLoadTest, ImmediateLoadAskedInsideAFrameWaitsForItsEnd) {
    engine.LoadSceneNow(0);
    Recorder& loader = *engine.scene().Find("old")->GetComponent<Recorder>();
    loader.onUpdate = [&](Recorder&) { engine.LoadSceneNow(1); };
    Frames(1);
    EXPECT_EQ(engine.scene().index(), 1);
    // The child comes after the loader in update order, so its one update shows that the frame was
    // completed before the scene went.
    EXPECT_EQ(core_test::Count(journal, "oldChild:Update"), 1);
}

TEST_F(SceneLoadTest, UnknownSceneIsAnErrorAndKeepsTheCurrentOne) {
    engine.LoadSceneNow(0);
    // No scene is registered as 7, and the log has to name that number.
    engine.LoadSceneNow(7);
    EXPECT_EQ(engine.scene().index(), 0);
    EXPECT_TRUE(log.contains("7"));
}

}  // namespace
