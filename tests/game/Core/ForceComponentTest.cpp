/*
 * Checks that `ForceComponent` gives its `Rigidbody` one push at the start, along world axes, and
 * reports an object that has no body. `MakePushed` builds the object with gravity and rotation
 * switched off, so the velocity that the tests read comes from the push alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/ForceComponent.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

struct PushCase {
    std::string name;
    float zDegrees;
    engine::Vec2 force;
    engine::Vec2 velocity;  // of the 1 x 1 box, which weighs 1
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name instead of
// the bytes of the struct.
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class ForceFixture : public testing_support::EngineFixture {
protected:
    ForceFixture() { engine.AddSystem(std::make_unique<engine::PhysicsWorld>()); }

    engine::Rigidbody& MakePushed(float zDegrees, engine::Vec2 force) {
        engine::SceneObject& object = Create("Powerup");
        object.setRotation(engine::Quat::AboutZ(zDegrees));
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.setGravityScale(0);
        body.setFixedRotation(true);
        object.AddComponent<engine::BoxCollider>();
        // Setting the force after adding the component is early enough, since the push waits for
        // the first frame.
        object.AddComponent<Core::ForceComponent>().Force = force;
        return body;
    }
};

class ForceComponentTest : public ForceFixture, public ::testing::WithParamInterface<PushCase> {};

TEST_P(ForceComponentTest, PushesOnceInWorldAxes) {
    const PushCase& c = GetParam();
    engine::Rigidbody& body = MakePushed(c.zDegrees, c.force);

    Frames(1);
    EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4);
    EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-4);

    // A second push would double the velocity.
    Frames(50);
    EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4);
    EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-4);
}

// With a mass of 1 the velocity equals the force, so the push acts as an impulse; a force of 2
// applied over one 0.02 s step would give just 0.04. In "RotationIsIgnored" the object is turned
// by 90 degrees, and a push along its own axes would give {0, 2} instead of {2, 0}.
INSTANTIATE_TEST_SUITE_P(Cases, ForceComponentTest,
                         ::testing::Values(PushCase{"Down", 0, {0, -2}, {0, -2}},
                                           PushCase{"Diagonal", 0, {1.5f, 0.5f}, {1.5f, 0.5f}},
                                           PushCase{"RotationIsIgnored", 90, {2, 0}, {2, 0}},
                                           PushCase{"NoForceNoMotion", 0, {0, 0}, {0, 0}}),
                         testing_support::CaseName());

class ForceComponentPush : public ForceFixture {};

TEST_F(ForceComponentPush, BodyCarriesTheObjectOn) {
    engine::Rigidbody& body = MakePushed(0, {3, 0});
    // Fifty moving steps of 0.02 s at 3 units a second give the expected 3.
    Frames(51);
    // Pushed in the first frame's start, moved by the fifty steps after it.
    EXPECT_NEAR(body.sceneObject().position().x, 3, 1e-3);
    EXPECT_FLOAT_EQ(body.sceneObject().position().y, 0);
}

TEST_F(ForceComponentPush, MissingBodyIsReported) {
    ExpectEscapedExceptions(1);
    engine::SceneObject& object = Create("Bodiless");
    object.AddComponent<Core::ForceComponent>().Force = {1, 0};
    // One exception in three frames: the failed push is not tried again.
    Frames(3);
    EXPECT_TRUE(log.contains("Rigidbody"));
    EXPECT_FLOAT_EQ(object.position().x, 0);
}

}  // namespace
