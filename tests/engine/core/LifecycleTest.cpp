/*
 * Checks which hooks a component gets, when and in what order, as its object is created, started,
 * updated, switched on and off or moved in the tree. Recorders write each hook into the shared
 * journal, and a test often clears it first so that it holds only the step in question. Creation,
 * enabling and disabling take effect at once, while OnStart and Update wait for a frame.
 * Activation follows the hierarchy from parent to child, but updates follow the order in which
 * components were created.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Journal;
using core_test::Recorder;
using engine::SceneObject;

class LifecycleTest : public core_test::RecordingFixture {
protected:
    // A parent with two components and a child with one.
    void BuildFamily(SceneObject& root) {
        root.AddComponent<Recorder>(journal, "a1");
        root.AddComponent<Recorder>(journal, "a2");
        engine.CreateObject("child", &root).AddComponent<Recorder>(journal, "b");
    }
    // Three objects in creation order, each with one recording component; the middle one wakes
    // the others.
    struct WakerBetween {
        SceneObject& early;
        SceneObject& wakerObject;
        Recorder& waker;
        SceneObject& late;
    };
    // The order of these lines matters: it gives the waker one object whose turn is already over
    // when it wakes the others, and one whose turn is still to come.
    WakerBetween CreateWakerBetween() {
        SceneObject& early = Create("early");
        early.AddComponent<Recorder>(journal, "early");
        SceneObject& wakerObject = Create("waker");
        Recorder& waker = wakerObject.AddComponent<Recorder>(journal, "waker");
        SceneObject& late = Create("late");
        late.AddComponent<Recorder>(journal, "late");
        return {early, wakerObject, waker, late};
    }
    // The scene is loaded immediately, so the builder and the first hooks have run when this
    // returns.
    void LoadSceneBuiltBy(std::function<void(engine::Scene&)> builder) {
        engine.RegisterScene(0, "test", std::move(builder));
        engine.LoadSceneNow(0);
    }
};

// Each component gets its OnCreate and OnEnable as a pair before the next one gets any, and the
// root's components come before the child's.
const Journal kFamilyCreated = {"a1:OnCreate", "a1:OnEnable", "a2:OnCreate",
                                "a2:OnEnable", "b:OnCreate",  "b:OnEnable"};

TEST_F(LifecycleTest, ActiveSceneObjectsGetCreateThenEnablePerComponentInHierarchyOrder) {
    LoadSceneBuiltBy([this](engine::Scene& scene) { BuildFamily(scene.CreateObject("root")); });
    EXPECT_EQ(journal, kFamilyCreated);
}

TEST_F(LifecycleTest, ActiveTemplateCopyGetsCreateThenEnablePerComponentInHierarchyOrder) {
    // The same builder fills a template here, so a copy can be held to the same journal as a
    // scene.
    engine::Template family("family", [this](SceneObject& root) { BuildFamily(root); });
    engine.Instantiate(family, {}, engine::Quat::Identity());
    EXPECT_EQ(journal, kFamilyCreated);
}

TEST_F(LifecycleTest, ObjectBuiltInactiveGetsCreateAtFirstActivation) {
    LoadSceneBuiltBy([this](engine::Scene& scene) {
        SceneObject& root = scene.CreateObject("root");
        BuildFamily(root);
        // The root is switched off after its components were added. The empty journal below
        // therefore also shows that a scene holds its hooks back until the builder is done.
        root.SetActive(false);
    });
    Frames(2);
    EXPECT_TRUE(journal.empty());
    engine.scene().Find("root")->SetActive(true);
    EXPECT_EQ(journal, kFamilyCreated);
}

TEST_F(LifecycleTest, StartsOnceBeforeFirstUpdateAndOnlyWhileActiveAndEnabled) {
    SceneObject& object = Create("o");
    Recorder& r = object.AddComponent<Recorder>(journal, "r");
    // OnStart needs both an active object and an enabled component. First only the object is on,
    // then only the component, and neither is enough.
    r.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(core_test::Count(journal, "r:OnStart"), 0);
    object.SetActive(false);
    r.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(core_test::Count(journal, "r:OnStart"), 0);
    object.SetActive(true);
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"r:OnStart", "r:Update"}));
    r.SetEnabled(false);
    r.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(core_test::Count(journal, "r:OnStart"), 1);
    // One update comes from the frame after the journal was cleared and two from the last frames,
    // which makes 3. Switching the component off and on does not start it again.
    EXPECT_EQ(core_test::Count(journal, "r:Update"), 3);
}

TEST_F(LifecycleTest, UpdatesInCreationOrderNotHierarchyOrder) {
    SceneObject& first = Create("first");
    first.AddComponent<Recorder>(journal, "x");
    SceneObject& second = Create("second");
    second.AddComponent<Recorder>(journal, "y");
    // This component is added last and to the first object. Going object by object would give x,
    // z, y, and going by hierarchy y, x, z; only the order of the components' creation gives x, y,
    // z.
    first.AddComponent<Recorder>(journal, "z");
    first.SetParent(&second);
    Frames(1);
    EXPECT_EQ(core_test::Labels(journal, "Update"), (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    SceneObject& object = Create("o");
    Recorder& spawner = object.AddComponent<Recorder>(journal, "spawner");
    spawner.onUpdate = [this](Recorder& self) {
        self.onUpdate = nullptr;
        self.sceneObject().AddComponent<Recorder>(journal, "late");
    };
    Frames(1);
    EXPECT_EQ(core_test::Count(journal, "late:Update"), 0);
    // OnEnable comes as soon as the component is added, while its start and first update wait for
    // the next frame.
    EXPECT_EQ(core_test::Count(journal, "late:OnEnable"), 1);
    Frames(1);
    EXPECT_EQ(core_test::Count(journal, "late:OnStart"), 1);
    EXPECT_EQ(core_test::Count(journal, "late:Update"), 1);
}

// Idle objects (pooled, long inactive) drop out of the frame's passes; woken, they are met
// where creation order puts them, in the very pass that woke them when they come after the waker.
TEST_F(LifecycleTest, ObjectsWokenDuringUpdateAreUpdatedInCreationOrderFromTheWakersTurn) {
    auto [early, wakerObject, waker, late] = CreateWakerBetween();
    Frames(1);
    early.SetActive(false);
    late.SetActive(false);
    // The objects stay idle for a few frames so that they are out of the update pass before they
    // are woken.
    Frames(3);
    waker.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        early.SetActive(true);
        late.SetActive(true);
    };
    journal.clear();
    Frames(2);
    // In the first frame the waker wakes both: late still has its turn to come and updates, while
    // early has missed its turn. The second frame then runs all three in creation order.
    EXPECT_EQ(core_test::Labels(journal, "Update"),
              (std::vector<std::string>{"waker", "late", "early", "waker", "late"}));
}

TEST_F(LifecycleTest, ObjectsFirstWokenDuringStartStartInCreationOrderFromTheWakersTurn) {
    auto [early, wakerObject, waker, late] = CreateWakerBetween();
    // No frame has run yet, so none of the three has started, and being switched off keeps them
    // that way until they are woken.
    for (SceneObject* idle : {&early, &wakerObject, &late}) {
        idle->SetActive(false);
    }
    Frames(3);
    waker.onStart = [&](Recorder&) {
        early.SetActive(true);
        late.SetActive(true);
    };
    wakerObject.SetActive(true);
    journal.clear();
    Frames(2);
    // Late starts in the waker's own frame because it comes after it; early has to wait for the
    // second frame, and its first update waits with it.
    EXPECT_EQ(core_test::Labels(journal, "OnStart"),
              (std::vector<std::string>{"waker", "late", "early"}));
    EXPECT_EQ(core_test::Labels(journal, "Update"),
              (std::vector<std::string>{"waker", "late", "early", "waker", "late"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesEveryDescendantAndReactivatingEnablesThem) {
    SceneObject& root = Create("root");
    root.AddComponent<Recorder>(journal, "root");
    SceneObject& child = Create("child", &root);
    child.AddComponent<Recorder>(journal, "child");
    SceneObject& grandchild = Create("grandchild", &child);
    grandchild.AddComponent<Recorder>(journal, "grandchild");
    SceneObject& sleeper = Create("sleeper", &root);
    sleeper.AddComponent<Recorder>(journal, "sleeper");
    // This child is off by its own choice, so its parent going off and on must not give it any
    // hooks.
    sleeper.SetActive(false);
    Frames(1);
    journal.clear();

    root.SetActive(false);
    EXPECT_EQ(journal, (Journal{"root:OnDisable", "child:OnDisable", "grandchild:OnDisable"}));
    EXPECT_FALSE(grandchild.activeInHierarchy());
    // Its own flag stays true while the parent is off. This is how the object knows to come back
    // with the parent.
    EXPECT_TRUE(grandchild.activeSelf());
    journal.clear();
    Frames(2);
    EXPECT_TRUE(journal.empty());

    root.SetActive(true);
    EXPECT_EQ(journal, (Journal{"root:OnEnable", "child:OnEnable", "grandchild:OnEnable"}));
    EXPECT_FALSE(sleeper.activeInHierarchy());
}

TEST_F(LifecycleTest, DisablingComponentCallsOnDisableAndStopsItsUpdatesOnly) {
    SceneObject& object = Create("o");
    Recorder& off = object.AddComponent<Recorder>(journal, "off");
    object.AddComponent<Recorder>(journal, "on");
    Frames(1);
    journal.clear();
    // Only the component is switched off, so the other one on the same object goes on updating.
    off.SetEnabled(false);
    EXPECT_EQ(journal, Journal{"off:OnDisable"});
    EXPECT_FALSE(off.isActiveAndEnabled());
    Frames(2);
    EXPECT_EQ(core_test::Labels(journal, "Update"), (std::vector<std::string>{"on", "on"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveObjectDisablesAndBackEnables) {
    SceneObject& hidden = Create("hidden");
    hidden.SetActive(false);
    SceneObject& object = Create("o");
    object.AddComponent<Recorder>(journal, "r");
    journal.clear();
    // No frame is run in this test: moving under an inactive parent disables the component within
    // the call, and moving out enables it again.
    object.SetParent(&hidden);
    EXPECT_EQ(journal, Journal{"r:OnDisable"});
    object.SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"r:OnDisable", "r:OnEnable"}));
}

TEST_F(LifecycleTest, ParentingUnderOwnDescendantIsRefused) {
    SceneObject& root = Create("root");
    SceneObject& child = Create("child", &root);
    // Accepting this would make the two objects each other's parent, and a walk up the tree would
    // never end. The call is refused with an error, and both links stay as they were.
    root.SetParent(&child);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
    EXPECT_GE(log.count(engine::LogKind::Error), 1);
}

}  // namespace
