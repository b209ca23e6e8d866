/*
 * Checks three behaviours of the alien component on a live engine: moving by a world-space delta,
 * recording a base colour on activation, and being knocked upwards by a hit. AddAlien supplies the
 * two event channels for the alien in each test. The parameterised tests read their inputs and
 * expected values from small case structs. The collision tests need a PhysicsWorld registered
 * first, because the knock is read back from a Rigidbody's velocity.
 */
#include "game/Core/Alien.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "game/Event/GameEvent.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using Core::Alien;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// World positions under a turned parent pass through float rotation, so they are compared with a
// tolerance and not exactly.
constexpr float kEps = 1e-5f;

// An alien with its two announcement channels, as every alien template has them.
Alien& AddAlien(SceneObject& object) {
    Alien& alien = object.AddComponent<Alien>();
    alien.SpawnableCreatedEvent = std::make_shared<Event::GameEvent>("Created");
    alien.SpawnableDestroyedEvent = std::make_shared<Event::GameEvent>("Destroyed");
    return alien;
}

struct MoveCase {
    const char* name;
    Vec3 parentPosition;
    float parentDegrees;
    Vec3 localPosition;
    Vec3 delta;
};

class AlienMoveTest : public testing_support::EngineFixture,
                      public ::testing::WithParamInterface<MoveCase> {};

// The delta is in world axes whatever the parent's place and turn.
TEST_P(AlienMoveTest, AddsTheDeltaToTheWorldPosition) {
    SceneObject& parent = Create("Formation");
    parent.setPosition(GetParam().parentPosition);
    parent.setRotation(engine::Quat::AboutZ(GetParam().parentDegrees));
    SceneObject& object = Create("Alien", &parent);
    object.setLocalPosition(GetParam().localPosition);
    Alien& alien = AddAlien(object);
    // Reading the start position back from the engine keeps the parent's transform out of the
    // expected value. In UnderATurnedParent a delta applied in the parent's axes would shift the
    // alien along world y, and the x check would fail.
    Vec3 before = object.position();
    alien.Move(GetParam().delta);
    Vec3 after = object.position();
    EXPECT_NEAR(after.x, before.x + GetParam().delta.x, kEps);
    EXPECT_NEAR(after.y, before.y + GetParam().delta.y, kEps);
    EXPECT_NEAR(after.z, before.z + GetParam().delta.z, kEps);
}

INSTANTIATE_TEST_SUITE_P(
    Deltas, AlienMoveTest,
    ::testing::Values(
        MoveCase{"Sideways", {0, 0, 0}, 0, {1, 2, 0}, {0.5f, 0, 0}},
        MoveCase{"DownUnderAMovedParent", {5, 5, 0}, 0, {1, 0, 0}, {0, -0.75f, 0}},
        MoveCase{"UnderATurnedParent", {-3, 2, 1}, 90, {1, 0, 0}, {1, 0, 0}},
        MoveCase{"OnEveryAxisUnderAHalfTurnedParent", {0, 0, 0}, 45, {2, 2, 0}, {-1, 0.5f, 0.25f}}),
    testing_support::CaseName());

struct ColorCase {
    const char* name;
    std::optional<Color> spriteColor;
    Color expected;
};

class AlienColorTest : public testing_support::EngineFixture,
                       public ::testing::WithParamInterface<ColorCase> {};

// The base colour is taken once, when the alien comes to life; later tints do not change it.
TEST_P(AlienColorTest, RecordsTheSpriteColourOnCreate) {
    SceneObject& object = Create("Alien");
    // The object sleeps while it is put together, so the sprite and its colour are in place before
    // activation makes the alien record them.
    object.SetActive(false);
    engine::Sprite* sprite = nullptr;
    if (GetParam().spriteColor) {
        sprite = &object.AddComponent<engine::Sprite>();
        sprite->color = *GetParam().spriteColor;
    }
    Alien& alien = AddAlien(object);
    object.SetActive(true);
    EXPECT_EQ(alien.CurrentBaseColor, GetParam().expected);
    if (sprite != nullptr) {
        // This tint differs from the expected colour of both cases that have a sprite, so an alien
        // that kept following its sprite would fail the second check.
        sprite->color = Color{0, 0, 0, 0.5f};
        Frames(2);
        EXPECT_EQ(alien.CurrentBaseColor, GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Sprites, AlienColorTest,
                         ::testing::Values(ColorCase{"Red", Color{1, 0, 0, 1}, Color{1, 0, 0, 1}},
                                           ColorCase{"HalfTransparentGreen",
                                                     Color{0.2f, 0.9f, 0.1f, 0.5f},
                                                     Color{0.2f, 0.9f, 0.1f, 0.5f}},
                                           ColorCase{"NoSprite", std::nullopt, Color{}}),
                         testing_support::CaseName());

class AlienCollisionTest : public testing_support::EngineFixture {
protected:
    // The physics system is registered in the constructor, before a test body creates a Rigidbody.
    AlienCollisionTest() { engine.AddSystem(std::make_unique<engine::PhysicsWorld>()); }

    // A unit box of unit density weighs 1, so an impulse turns straight into velocity.
    Alien& AddAlienWithBody() {
        SceneObject& object = Create("Alien");
        object.setPosition({2, 3, 0});
        auto& body = object.AddComponent<engine::Rigidbody>();
        // With gravity off and rotation fixed, the impulses from HandleCollision are what changes
        // the velocity, so the expected numbers stay exact multiples of one knock.
        body.setGravityScale(0);
        body.setFixedRotation(true);
        object.AddComponent<engine::BoxCollider>().setSize({1, 1});
        return AddAlien(object);
    }
};

TEST_F(AlienCollisionTest, EachHitKnocksTheAlienUp) {
    Alien& alien = AddAlienWithBody();
    auto& body = *alien.sceneObject().GetComponent<engine::Rigidbody>();
    SceneObject& projectile = Create("Projectile");
    alien.HandleCollision(std::make_shared<Event::CollisionGameEventArgs>(
        &alien.sceneObject(), engine::Time::time(), &projectile));
    EXPECT_NEAR(body.velocity().x, 0, kEps);
    EXPECT_NEAR(body.velocity().y, 0.5f, kEps);
    // The second hit passes no event arguments, so the knock must not depend on them. Velocity
    // goes from 0.5 to 1.0, which shows that hits add up and do not reset the speed to a fixed
    // value.
    alien.HandleCollision(nullptr);
    EXPECT_NEAR(body.velocity().y, 1.0f, kEps);
    // One frame lets the physics step carry the velocity into the object's position, which started
    // at (2, 3).
    Frames(1);
    EXPECT_NEAR(alien.sceneObject().position().x, 2, kEps);
    EXPECT_GT(alien.sceneObject().position().y, 3);
}

// Null arguments are accepted when a body is present, as the test above shows, so the exception
// here comes from the absent Rigidbody.
TEST_F(AlienCollisionTest, AnAlienWithoutABodyCannotBeKnocked) {
    Alien& alien = AddAlien(Create("Alien"));
    EXPECT_THROW(alien.HandleCollision(nullptr), engine::MissingReference);
}

}  // namespace
