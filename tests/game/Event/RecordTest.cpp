/*
 * Checks what event records hold right after construction: sender, sender id, time and the record
 * that caused them. The tests build records directly from objects of the fixture's scene and read
 * the fields back, so neither a channel nor a listener takes part. The collision and skillshot
 * records are also checked for the fields they add.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Vector.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "game/Event/GameEventArgs.h"
#include "game/Event/SkillshotEventArgs.h"
#include "support/EngineFixture.h"

namespace {

using RecordTest = testing_support::EngineFixture;

TEST_F(RecordTest, ShortConstructorLeavesTheCauseAbsent) {
    engine::SceneObject& alien = Create("Alien");

    Event::GameEventArgs record(&alien, 2.5f);

    EXPECT_EQ(record.sender.tryGet(), &alien);
    EXPECT_EQ(record.senderId, alien.id());
    EXPECT_EQ(record.triggerEvent, nullptr);
    EXPECT_FLOAT_EQ(record.time, 2.5f);
}

TEST_F(RecordTest, FullConstructorNamesTheCause) {
    engine::SceneObject& ship = Create("Ship");
    auto hit = std::make_shared<Event::GameEventArgs>(&ship, 1.0f);

    Event::GameEventArgs changed(&ship, hit, hit->time);

    EXPECT_EQ(changed.triggerEvent, hit);
    EXPECT_FLOAT_EQ(changed.time, 1.0f);
}

TEST_F(RecordTest, SenderIdOutlivesTheSender) {
    engine::SceneObject& alien = Create("Alien");
    // The id is copied out first, because `alien` must not be used once the object is destroyed.
    const std::uint64_t id = alien.id();
    Event::GameEventArgs record(&alien, 0.0f);

    engine.Destroy(alien);
    // A frame passes after Destroy, so the check does not depend on the object going within the
    // call itself.
    Frames(1);

    EXPECT_FALSE(record.sender.exists());
    EXPECT_EQ(record.senderId, id);
}

TEST_F(RecordTest, NoSenderHasNoId) {
    Event::GameEventArgs record(nullptr, 0.0f);

    EXPECT_FALSE(record.sender.exists());
    // Zero is the id of an absent sender.
    EXPECT_EQ(record.senderId, 0u);
}

TEST_F(RecordTest, CollisionNamesTheOtherPartyWhichCanBeRewritten) {
    engine::SceneObject& ship = Create("Ship");
    engine::SceneObject& shot = Create("Shot");
    engine::SceneObject& meteor = Create("Meteor");

    Event::CollisionGameEventArgs hit(&ship, 3.0f, &shot);
    EXPECT_EQ(hit.OtherCollider.tryGet(), &shot);
    EXPECT_EQ(hit.triggerEvent, nullptr);
    // Only the other party is replaced; the sender must still be the ship afterwards.
    hit.OtherCollider = &meteor;

    EXPECT_EQ(hit.OtherCollider.tryGet(), &meteor);
    EXPECT_EQ(hit.sender.tryGet(), &ship);
}

TEST_F(RecordTest, SkillshotCarriesWhereItHappened) {
    engine::SceneObject& manager = Create("SkillshotManager");

    Event::SkillshotEventArgs record(&manager, 4.0f, nullptr, engine::Vec3{1, -2, 0});

    EXPECT_EQ(record.Position().x, 1);
    EXPECT_EQ(record.Position().y, -2);
    EXPECT_EQ(record.SkillEvent(), nullptr);
    EXPECT_EQ(record.triggerEvent, nullptr);
    EXPECT_FLOAT_EQ(record.time, 4.0f);
}

}  // namespace
