/*
 * Checks when a projectile carrying `DestroyByBoundary` is removed: on leaving a region whose tag
 * equals `BoundaryTag`, with `IsComponentEnabled` set. The table cases and the entering test send
 * overlap messages straight to the object, while the last test lets a `PhysicsWorld` produce the
 * overlap from real motion. Survival is read through `engine::Ref`, because a plain reference
 * cannot tell whether its object still exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/DestroyByBoundary.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

struct BoundaryCase {
    const char* name;
    std::string boundaryTag;
    std::string regionTag;
    bool isComponentEnabled;
    bool destroyed;
};

const BoundaryCase kCases[] = {
    {"LeavesThePlayArea", "ActionBoundary", "ActionBoundary", true, true},
    {"LeavesAnotherRegion", "ActionBoundary", "DangerZone", true, false},
    {"LeavesAnUntaggedRegion", "ActionBoundary", "", true, false},
    {"SwitchedOff", "ActionBoundary", "ActionBoundary", false, false},
    {"AuthoredTag", "Arena", "Arena", true, true},
    {"AuthoredTagAgainstTheDefault", "Arena", "ActionBoundary", true, false},
};

class BoundaryTest : public testing_support::EngineFixture,
                     public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(BoundaryTest, DestroysItsObjectOnlyOnLeavingTheTaggedRegion) {
    const BoundaryCase& c = GetParam();
    engine::SceneObject& region = Create("Region");
    region.setTag(c.regionTag);
    engine::SceneObject& shot = Create("Projectile");
    auto& boundary = shot.AddComponent<Core::DestroyByBoundary>();
    boundary.BoundaryTag = c.boundaryTag;
    boundary.IsComponentEnabled = c.isComponentEnabled;
    // Taken before the exit is sent: `shot` must not be touched once its object is gone, but the
    // `Ref` can still be asked.
    engine::Ref<engine::SceneObject> ref(&shot);
    engine::Ref<engine::SceneObject> regionRef(&region);

    shot.SendOverlapExit(region);
    // Gives the removal a frame to take effect; the test does not demand that it happens inside
    // the call.
    Frames(1);

    EXPECT_EQ(!ref.exists(), c.destroyed);
    EXPECT_TRUE(regionRef.exists());
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundaryTest, ::testing::ValuesIn(kCases),
                         testing_support::CaseName());

using DestroyByBoundaryTest = testing_support::EngineFixture;

TEST_F(DestroyByBoundaryTest, StartsWithThePlayAreaTagAndSwitchedOn) {
    Core::DestroyByBoundary& boundary = Create("Shot").AddComponent<Core::DestroyByBoundary>();
    EXPECT_EQ(boundary.BoundaryTag, "ActionBoundary");
    EXPECT_TRUE(boundary.IsComponentEnabled);
}

TEST_F(DestroyByBoundaryTest, EnteringThePlayAreaKeepsTheObject) {
    engine::SceneObject& region = Create("PlayArea");
    region.setTag("ActionBoundary");
    engine::SceneObject& shot = Create("Projectile");
    shot.AddComponent<Core::DestroyByBoundary>();
    engine::Ref<engine::SceneObject> ref(&shot);

    shot.SendOverlapEnter(region);
    Frames(1);

    EXPECT_TRUE(ref.exists());
}

TEST_F(DestroyByBoundaryTest, FlyingOutOfThePlayAreaInThePhysicsWorldRemovesTheObject) {
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine::SceneObject& region = Create("PlayArea");
    region.setTag("ActionBoundary");
    // Both colliders are sensors, so the bodies report their overlap instead of pushing each other
    // apart.
    region.AddComponent<engine::BoxCollider>().setIsSensor(true);
    engine::SceneObject& shot = Create("Projectile");
    auto& body = shot.AddComponent<engine::Rigidbody>();
    body.setGravityScale(0);
    shot.AddComponent<engine::BoxCollider>().setIsSensor(true);
    shot.AddComponent<Core::DestroyByBoundary>();
    engine::Ref<engine::SceneObject> ref(&shot);
    engine::Ref<engine::SceneObject> regionRef(&region);
    // Lets the world register the overlap while the shot rests inside the region; without a
    // beginning there would be no exit to report.
    Frames(2);
    ASSERT_TRUE(ref.exists());

    // At 0.02 s a frame, ten frames carry the shot about 10 units, far beyond the region it
    // started in.
    body.setVelocity({0, 50});
    Frames(10);

    EXPECT_FALSE(ref.exists());
    EXPECT_TRUE(regionRef.exists());
}

}  // namespace
