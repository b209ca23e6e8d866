/*
 * Checks that a Ref follows the life of its target, whether it is typed as an object, a component,
 * a base class or an interface. Targets are destroyed through the engine or by a scene change, and
 * ExpectGone then probes the Ref in each way it can be read. The timing matters: a destroyed
 * object stays reachable until its frame ends.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Ref.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Journal;
using core_test::Recorder;
using engine::MissingReference;
using engine::Ref;
using engine::SceneObject;

class IScorer {
public:
    virtual ~IScorer() = default;
    virtual int Points() const = 0;
};

class Scorer : public engine::Component, public IScorer {
public:
    int Points() const override { return 7; }
};

class RefTest : public core_test::RecordingFixture {};

// A dead or unset Ref tests false and tryGet gives null, while get throws instead of handing out a
// null pointer.
template <class T>
void ExpectGone(const Ref<T>& ref) {
    EXPECT_FALSE(ref.exists());
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.tryGet(), nullptr);
    EXPECT_THROW(ref.get(), MissingReference);
}

TEST_F(RefTest, RefsToObjectComponentAndInterfaceLiveUntilEndOfTheDestroyingFrame) {
    SceneObject& object = Create("o");
    Scorer& scorer = object.AddComponent<Scorer>();
    Ref<SceneObject> objectRef(&object);
    Ref<Scorer> componentRef(&scorer);
    // IScorer is unrelated to Component, so the scorer is passed twice and converts to each
    // constructor parameter separately.
    Ref<IScorer> interfaceRef(&scorer, &scorer);
    Ref<engine::Component> baseRef = componentRef;
    EXPECT_EQ(interfaceRef->Points(), 7);
    EXPECT_EQ(baseRef.get(), &scorer);

    // Only marks the object: the Refs still resolve below, until Frames(1) completes the frame.
    engine.Destroy(object);
    EXPECT_TRUE(objectRef.exists());
    EXPECT_TRUE(interfaceRef.exists());
    EXPECT_EQ(componentRef.get(), &scorer);
    Frames(1);
    ExpectGone(objectRef);
    ExpectGone(componentRef);
    ExpectGone(interfaceRef);
    ExpectGone(baseRef);
}

TEST_F(RefTest, UnsetRefThrowsWhenUsed) {
    // A default Ref and one built from null pointers behave like a Ref whose target has gone.
    ExpectGone(Ref<SceneObject>());
    ExpectGone(Ref<IScorer>(nullptr, nullptr));
}

TEST_F(RefTest, RefsCompareByTarget) {
    SceneObject& a = Create("a");
    SceneObject& b = Create("b");
    EXPECT_EQ(Ref<SceneObject>(&a), Ref<SceneObject>(&a));
    EXPECT_FALSE(Ref<SceneObject>(&a) == Ref<SceneObject>(&b));
    EXPECT_TRUE(Ref<SceneObject>(&a) == &a);
}

TEST_F(RefTest, RefToComponentRemovedWithItsSceneGoes) {
    engine.RegisterScene(
        0, "one", [](engine::Scene& scene) { scene.CreateObject("o").AddComponent<Scorer>(); });
    engine.RegisterScene(1, "two", [](engine::Scene&) {});
    engine.LoadSceneNow(0);
    // Looked up only after the load, because the object is created by the scene's callback when
    // scene 0 loads.
    Ref<IScorer> ref(engine.scene().Find("o")->GetComponent<Scorer>(),
                     engine.scene().Find("o")->GetComponent<Scorer>());
    engine.LoadSceneNow(1);
    ExpectGone(ref);
}

}  // namespace
