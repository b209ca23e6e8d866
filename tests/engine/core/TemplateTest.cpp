/*
 * Checks how the engine turns a template into a live scene object. A copy is built by running the
 * template's builder on a new root, then stands at the given position and rotation, either in the
 * world or relative to a parent. The builder puts a Recorder on the root, and the tests read the
 * shared journal to learn when its hooks ran: at once, or only when the copy or its parent becomes
 * active.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

namespace {

using core_test::Journal;
using core_test::Recorder;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

using testing_support::ExpectNear;

class TemplateTest : public core_test::RecordingFixture {
protected:
    engine::Template MakeTemplate(bool active = true) {
        // The builder captures the fixture, so a template must not outlive the test. It writes to
        // the fixture's journal and creates the gun one unit above the root each time it runs.
        return engine::Template(
            "alien",
            [this](SceneObject& root) {
                root.AddComponent<Recorder>(journal, "root");
                engine.CreateObject("gun", &root).setLocalPosition({0, 1, 0});
            },
            active);
    }
    // A parent moved, turned a quarter about z and doubled.
    SceneObject& MakeParent() {
        SceneObject& parent = Create("parent");
        parent.setPosition({10, 0, 0});
        parent.setRotation(Quat::AboutZ(90));
        parent.setLocalScale({2, 2, 1});
        return parent;
    }
};

TEST_F(TemplateTest, CopyStandsAtTheGivenPlaceAtTopLevelWithChildrenFollowing) {
    SceneObject& copy = engine.Instantiate(MakeTemplate(), {3, 4, 0}, Quat::AboutZ(90));
    EXPECT_EQ(copy.parent(), nullptr);
    ExpectNear(copy.position(), {3, 4, 0});
    EXPECT_NEAR(copy.rotation().zDegrees(), 90, 1e-3f);
    ASSERT_EQ(copy.children().size(), 1u);
    // The gun's local (0, 1) turned a quarter left is (-1, 0), so it stands at (3, 4) + (-1, 0) =
    // (2, 4).
    ExpectNear(copy.children()[0]->position(), {2, 4, 0});
    EXPECT_TRUE(copy.name().starts_with("alien"));
}

TEST_F(TemplateTest, CopyUnderParentKeepsTheWorldPlaceWhenAsked) {
    SceneObject& parent = MakeParent();
    SceneObject& copy =
        engine.Instantiate(MakeTemplate(), {3, 4, 0}, Quat::AboutZ(30), &parent, true);
    EXPECT_EQ(copy.parent(), &parent);
    ExpectNear(copy.position(), {3, 4, 0});
    EXPECT_NEAR(copy.rotation().zDegrees(), 30, 1e-3f);
}

TEST_F(TemplateTest, CopyUnderParentTakesThePlaceAsLocalOtherwise) {
    SceneObject& parent = MakeParent();
    SceneObject& copy =
        engine.Instantiate(MakeTemplate(), {1, 0, 0}, Quat::AboutZ(30), &parent, false);
    EXPECT_EQ(copy.parent(), &parent);
    ExpectNear(copy.localPosition(), {1, 0, 0});
    // (1, 0) doubled is (2, 0), the quarter turn makes it (0, 2), and the parent's place adds 10
    // to x. The angles add too: 90 + 30 = 120.
    ExpectNear(copy.position(), {10, 2, 0});
    EXPECT_NEAR(copy.rotation().zDegrees(), 120, 1e-3f);
}

TEST_F(TemplateTest, CopiesAreSeparateObjects) {
    engine::Template tmpl = MakeTemplate();
    SceneObject& a = engine.Instantiate(tmpl, {}, Quat::Identity());
    SceneObject& b = engine.Instantiate(tmpl, {}, Quat::Identity());
    EXPECT_NE(&a, &b);
    EXPECT_NE(a.id(), b.id());
    EXPECT_EQ(core_test::Count(journal, "root:OnCreate"), 2);
}

TEST_F(TemplateTest, InactiveTemplateCopyWaitsForActivationForItsHooks) {
    SceneObject& copy = engine.Instantiate(MakeTemplate(false), {}, Quat::Identity());
    EXPECT_FALSE(copy.activeSelf());
    // Frames pass without the hooks, so it is activation and not the passing of time that sets
    // them off.
    Frames(2);
    EXPECT_TRUE(journal.empty());
    copy.SetActive(true);
    EXPECT_EQ(journal, (Journal{"root:OnCreate", "root:OnEnable"}));
}

TEST_F(TemplateTest, CopyUnderInactiveParentWaitsForTheParent) {
    SceneObject& parent = Create("parent");
    parent.SetActive(false);
    engine.Instantiate(MakeTemplate(), {}, Quat::Identity(), &parent);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"root:OnCreate", "root:OnEnable"}));
}

TEST_F(TemplateTest, ThrowingBuilderIsLoggedAndStillGivesAnObject) {
    ExpectEscapedExceptions(1);
    engine::Template broken("broken", [](SceneObject&) { throw std::runtime_error("bad data"); });
    SceneObject& copy = engine.Instantiate(broken, {1, 2, 0}, Quat::Identity());
    EXPECT_TRUE(log.contains("bad data"));
    // The copy is placed even though its builder did not finish.
    ExpectNear(copy.position(), {1, 2, 0});
}

}  // namespace
