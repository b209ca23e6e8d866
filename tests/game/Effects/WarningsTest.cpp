/*
 * Puts two visual warnings into small scenes and checks the colours and states they leave on
 * sprites. The first half moves bodies in and out of a sensor zone and steps frames, so that the
 * warning controller switches the zone's pulse effect on and off. The second half places a ship at
 * a chosen distance from a marker and hands the limit controller a move event directly, since a
 * new position alone must not recolour the marker.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "EffectFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "game/Core/Alien.h"
#include "game/Effects/LimitController.h"
#include "game/Effects/SpritePulseEffect.h"
#include "game/Effects/WarningController.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventArgs.h"
#include "support/CaseName.h"

namespace {

using engine::Color;

constexpr Color kCalm{0.2f, 0, 0, 0.3f};
constexpr Color kAlarm{1, 0.2f, 0.2f, 0.8f};

class WarningControllerTest : public effects_test::EffectFixture {
protected:
    WarningControllerTest() {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        zone.setPosition({0, -3, 0});
        zoneSprite.color = kCalm;
        zone.AddComponent<engine::BoxCollider>().setSize({20, 2});
        zone.GetComponent<engine::BoxCollider>()->setIsSensor(true);
        // The effect is switched off before the controller is added and before any frame runs, so
        // an enabled effect in a test is the controller's doing.
        Add<SpritePulseEffect>(zone, [](SpritePulseEffect& e) {
            e.Color = kAlarm;
            e.PlayOnStart = true;
        }).SetEnabled(false);
        zone.AddComponent<WarningController>();
    }

    // A moving body that is an alien or not, with its outline as a trigger, as in the game.
    engine::SceneObject& Body(const std::string& name, bool alien, float y) {
        auto& o = Create(name);
        o.setPosition({0, y, 0});
        auto& body = o.AddComponent<engine::Rigidbody>();
        // Without gravity a body stays where setPosition put it, and the test alone decides
        // whether it is in the zone.
        body.setGravityScale(0);
        o.AddComponent<engine::BoxCollider>().setIsSensor(true);
        if (alien) {
            auto& a = o.AddComponent<Core::Alien>();
            a.SpawnableCreatedEvent = created;
            a.SpawnableDestroyedEvent = destroyed;
        }
        return o;
    }
    bool Pulsing() const { return pulse().enabled(); }
    SpritePulseEffect& pulse() const { return *zone.GetComponent<SpritePulseEffect>(); }

    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("Created");
    std::shared_ptr<Event::GameEvent> destroyed = std::make_shared<Event::GameEvent>("Destroyed");
    engine::SceneObject& zone = Create("DangerZone");
    engine::Sprite& zoneSprite = zone.AddComponent<engine::Sprite>();
};

TEST_F(WarningControllerTest, PulsesWhileAnyAlienIsInsideAndRestsWhenTheLastLeaves) {
    auto& first = Body("Alien1", true, 5);
    auto& second = Body("Alien2", true, 5);
    Frames(2);
    EXPECT_FALSE(Pulsing());

    first.setPosition({0, -3, 0});
    Frames(2);
    EXPECT_TRUE(Pulsing());
    // The second alien joins before the first leaves, so the zone holds two, then one, then none.
    // A controller that stopped at the first exit would fail the middle check.
    second.setPosition({2, -3, 0});
    Frames(2);
    first.setPosition({0, 5, 0});
    Frames(2);
    EXPECT_TRUE(Pulsing()) << "the second alien is still inside";

    second.setPosition({2, 5, 0});
    Frames(2);
    EXPECT_FALSE(Pulsing());
    EXPECT_EQ(zoneSprite.color, kCalm);
}

TEST_F(WarningControllerTest, OtherBodiesChangeNothing) {
    auto& alien = Body("Alien", true, -3);
    Frames(2);
    ASSERT_TRUE(Pulsing());
    auto& shot = Body("Shot", false, -3);
    Frames(2);
    shot.setPosition({0, 5, 0});
    Frames(2);
    EXPECT_TRUE(Pulsing());

    alien.setPosition({0, 5, 0});
    // The alien leaves while a meteor takes its place, so the number of bodies inside stays at
    // one. Counting bodies instead of aliens would keep the pulse on.
    auto& meteor = Body("Meteor", false, -3);
    Frames(2);
    EXPECT_FALSE(Pulsing());
    engine.Destroy(meteor);
    Frames(2);
    EXPECT_FALSE(Pulsing());
}

TEST_F(WarningControllerTest, AnAlienKilledInsideTheZoneEndsThePulse) {
    auto& alien = Body("Alien", true, -3);
    Frames(2);
    ASSERT_TRUE(Pulsing());
    // The alien is removed where it stands and is never moved out, so the pulse has to end through
    // its destruction.
    engine.Destroy(alien);
    Frames(2);
    EXPECT_FALSE(Pulsing());
}

// The blend from a red of 255 leaves float rounding of that size in the target's red.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

struct LimitCase {
    std::string name;
    float distance;
    Color expected;
};
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Color kTarget{0.2f, 0.6f, 1, 1};

class LimitFixture : public effects_test::EffectFixture {
protected:
    LimitFixture() {
        marker.setPosition({12, -7, 0});
        // A grey that matches none of the expected colours, so a controller that did nothing would
        // fail every case.
        markerSprite.color = {0.5f, 0.5f, 0.5f, 0.5f};
        limit.SpaceShip = &ship;
        limit.Threshold = 12;
        limit.TargetColor = kTarget;
    }
    // The marker stands at x = 12, so a distance of 10.5 puts the ship at x = 1.5, and -3 puts it
    // at x = 15, past the marker.
    void MoveShipTo(float distance) {
        ship.setPosition({12 - distance, -7, 0});
        limit.OnMoved(std::make_shared<Event::GameEventArgs>(&ship, engine::Time::time()));
    }

    engine::SceneObject& ship = Create("SpaceShip");
    engine::SceneObject& marker = Create("RightLimit");
    engine::Sprite& markerSprite = marker.AddComponent<engine::Sprite>();
    LimitController& limit = marker.AddComponent<LimitController>();
};

class LimitControllerTest : public LimitFixture, public ::testing::WithParamInterface<LimitCase> {};

// The blend starts from a red of 255 on the 0..1 scale: every channel ends clamped to 0..1, so
// the red stays full until the target takes over.
TEST_P(LimitControllerTest, ColoursTheMarkerByTheShipsDistance) {
    const LimitCase& c = GetParam();
    MoveShipTo(c.distance);
    ExpectColor(markerSprite.color, c.expected);
}

// The blend covers the 3 units from the threshold of 12 down to 9. At 10.5 it is (12 - 10.5) / 3 =
// 0.5 done: green is 0.6 * 0.5 = 0.3, blue and alpha are 0.5, and red is 255 * 0.5 + 0.2 * 0.5 =
// 127.6, clamped to 1.
INSTANTIATE_TEST_SUITE_P(Distances, LimitControllerTest,
                         ::testing::Values(LimitCase{"AtTheThresholdInvisible", 12, {1, 0, 0, 0}},
                                           LimitCase{"HalfWay", 10.5f, {1, 0.3f, 0.5f, 0.5f}},
                                           LimitCase{"AtNineFullyLit", 9, kTarget},
                                           LimitCase{"CloserStillFullyLit", 2, kTarget},
                                           LimitCase{"OnTheOtherSide", -3, kTarget},
                                           LimitCase{
                                               "BeyondTheThresholdClear", 12.5f, {0, 0, 0, 0}}),
                         testing_support::CaseName());

using LimitMarkerTest = LimitFixture;

TEST_F(LimitMarkerTest, EveryChannelStaysBetweenZeroAndOneAndTheDistanceIsLogged) {
    // Steps of 0.25 are exact in a float, so the loop lands precisely on 9 and 12, the two ends of
    // the blend.
    for (float d = 0; d <= 13; d += 0.25f) {
        MoveShipTo(d);
        for (float channel : {markerSprite.color.r, markerSprite.color.g, markerSprite.color.b,
                              markerSprite.color.a}) {
            EXPECT_GE(channel, 0) << "at " << d;
            EXPECT_LE(channel, 1) << "at " << d;
        }
    }
    MoveShipTo(10.5f);
    // The logged number is the threshold minus the distance, 12 - 10.5 = 1.5.
    EXPECT_EQ(log.lines().back().text, "1.5");
    EXPECT_EQ(log.lines().back().kind, engine::LogKind::Info);
}

TEST_F(LimitMarkerTest, KeepsItsColourUntilTheNextMoveAndAThresholdOfNineSimplyLights) {
    MoveShipTo(10.5f);
    const Color lit = markerSprite.color;
    // This puts the ship 12 away from the marker, which would change the colour if the controller
    // followed the position by itself.
    ship.setPosition({0, -7, 0});
    Frames(5);
    EXPECT_EQ(markerSprite.color, lit);

    // With the threshold at 9 the blend has a length of 9 - 9 = 0, and the marker must still get
    // the plain target colour.
    limit.Threshold = 9;
    MoveShipTo(9);
    ExpectColor(markerSprite.color, kTarget);
}

}  // namespace
