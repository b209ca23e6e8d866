#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/Meteor.h"
#include "game/Core/Spawnable.h"
#include "game/Event/GameEvent.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using Core::AlienShootingController;

enum Ray { kDown, kDownLeft, kDownRight };

// Scripts the line of fire and records the rays asked for, in order.
class ScriptedLineOfFire : public AlienShootingController {
public:
    bool CheckRay(engine::Vec2 direction) override {
        cast.push_back(direction);
        return blocked.count(RayOf(direction)) == 0;
    }
    static Ray RayOf(engine::Vec2 d) {
        return d.x == 0 ? kDown : (d.x < 0 ? kDownLeft : kDownRight);
    }

    std::set<Ray> blocked;
    std::vector<engine::Vec2> cast;
};

class AlienFireRuleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        AlienShootingController::ResetSharedStateForTests([this] { return draw; });
    }
    void TearDown() override { AlienShootingController::ResetSharedStateForTests(); }

    // A trigger that fires on every granted attempt unless told otherwise.
    ScriptedLineOfFire& MakeAlien(float attemptsPerSecond, float delay) {
        auto& gun = Create("gun").AddComponent<ScriptedLineOfFire>();
        gun.AttemptsPerSecond = attemptsPerSecond;
        gun.Delay = delay;
        gun.Probability = 1;
        return gun;
    }
    // One frame, then the weapon's question; returns the answer.
    bool NextFrame(AlienShootingController& gun) {
        Frames(1);
        return gun.GetFireButtonDown();
    }

    // The clock adds each frame's delta to a double and is read as a float.
    static float NextGameTime() {
        return static_cast<float>(engine::Time::timeAsDouble() + static_cast<double>(kDelta));
    }

    double draw = 0;
};

TEST_F(AlienFireRuleTest, AttemptsNoMoreOftenThanTheInterval) {
    auto& gun = MakeAlien(2, -1);
    std::vector<float> shots{0};
    RunFor(2, [&] {
        if (gun.GetFireButtonDown()) {
            shots.push_back(engine::Time::time());
        }
    });
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 0.5f);
        EXPECT_LT(shots[i] - shots[i - 1], 0.5f + kDelta);
    }
    EXPECT_EQ(gun.cast.size(), 3 * (shots.size() - 1));
}

TEST_F(AlienFireRuleTest, NoAttemptsPerSecondNeverLooks) {
    auto& gun = MakeAlien(0, -1);
    for (int frame = 0; frame < 200; ++frame) {
        EXPECT_FALSE(NextFrame(gun));
    }
    EXPECT_TRUE(gun.cast.empty());
}

TEST_F(AlienFireRuleTest, BlockedAlienLooksAgainEveryFrameAndFiresOnceFree) {
    auto& gun = MakeAlien(1, -1);
    gun.blocked = {kDown};
    RunFor(1, [&] { EXPECT_FALSE(gun.GetFireButtonDown()); });
    gun.cast.clear();
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(NextFrame(gun));
    }
    EXPECT_EQ(gun.cast.size(), 5u);
    EXPECT_FLOAT_EQ(AlienShootingController::LastAlienShot(), 0);

    gun.blocked.clear();
    EXPECT_TRUE(NextFrame(gun));
    EXPECT_FLOAT_EQ(AlienShootingController::LastAlienShot(), engine::Time::time());
}

TEST_F(AlienFireRuleTest, ShotOfOneAlienHoldsBackTheNextAndSpendsItsAttempt) {
    auto& first = MakeAlien(1, 0.5f);
    auto& second = MakeAlien(1, 0.5f);
    // Past the first alien-wide delay, and both attempt intervals due in the same frame.
    RunFor(1);
    ASSERT_TRUE(NextFrame(first));
    float shotAt = engine::Time::time();
    EXPECT_FALSE(second.GetFireButtonDown());
    EXPECT_EQ(second.cast.size(), 3u);

    second.cast.clear();
    bool fired = false;
    while (!fired) {
        fired = NextFrame(second);
        ASSERT_TRUE(fired || second.cast.empty()) << "looked again at " << engine::Time::time();
    }
    EXPECT_GE(engine::Time::time() - shotAt, 1.0f);
    EXPECT_LT(engine::Time::time() - shotAt, 1.0f + 2 * kDelta);
}

TEST_F(AlienFireRuleTest, ShotNeedsStrictlyMoreThanTheDelay) {
    auto& gun = MakeAlien(100, 0);
    Frames(10);
    // No alien has fired yet, so the time since the last shot is the game time itself.
    gun.Delay = NextGameTime();
    EXPECT_FALSE(NextFrame(gun));
    gun.Delay = std::nextafter(NextGameTime(), 0.0f);
    EXPECT_TRUE(NextFrame(gun));
}

struct DrawCase {
    std::string name;
    float probability;
    double draw;
    bool fires;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class AlienDrawTest : public AlienFireRuleTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(AlienDrawTest, FiresWhenTheDrawDoesNotExceedTheProbability) {
    const DrawCase& c = GetParam();
    auto& gun = MakeAlien(10, -1);
    gun.Probability = c.probability;
    draw = c.draw;
    RunFor(0.2);

    EXPECT_EQ(NextFrame(gun), c.fires);
    EXPECT_EQ(AlienShootingController::LastAlienShot() != 0, c.fires);
    // The attempt is spent either way.
    gun.cast.clear();
    Frames(1);
    EXPECT_FALSE(gun.GetFireButtonDown());
    EXPECT_TRUE(gun.cast.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlienDrawTest,
    ::testing::Values(DrawCase{"ZeroChanceZeroDraw", 0, 0.0, true},
                      DrawCase{"ZeroChanceTinyDraw", 0, 1e-12, false},
                      DrawCase{"DrawEqualToChance", 0.5f, 0.5, true},
                      DrawCase{"DrawJustAboveChance", 0.5f, std::nextafter(0.5, 1.0), false},
                      DrawCase{"CertainChance", 1, std::nextafter(1.0, 0.0), true},
                      // The float chance is compared as it is, not rounded to the double draw.
                      DrawCase{"DoubleBelowFloatChance", 0.1f, 0.1, true},
                      DrawCase{"DoubleAboveFloatChance", 0.1f,
                               std::nextafter(static_cast<double>(0.1f), 1.0), false}),
    testing_support::CaseName());

TEST_F(AlienFireRuleTest, SharedGeneratorDrawsBelowOne) {
    AlienShootingController::ResetSharedStateForTests();
    auto& gun = MakeAlien(100, -1);
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_TRUE(NextFrame(gun));
    }
}

struct RayOrderCase {
    std::string name;
    std::set<Ray> blocked;
    std::vector<Ray> cast;
    bool free;
};

void PrintTo(const RayOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class RayOrderTest : public AlienFireRuleTest,
                     public ::testing::WithParamInterface<RayOrderCase> {};

TEST_P(RayOrderTest, StopsAtTheFirstBlockedRay) {
    const RayOrderCase& c = GetParam();
    auto& gun = MakeAlien(1, -1);
    gun.blocked = c.blocked;

    EXPECT_EQ(gun.CanShoot(), c.free);
    std::vector<Ray> cast;
    for (engine::Vec2 d : gun.cast) {
        cast.push_back(ScriptedLineOfFire::RayOf(d));
        EXPECT_NEAR(d.length(), 1.0f, 1e-6f);
    }
    EXPECT_EQ(cast, c.cast);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RayOrderTest,
    ::testing::Values(RayOrderCase{"AllFree", {}, {kDown, kDownLeft, kDownRight}, true},
                      RayOrderCase{"DownBlocked", {kDown, kDownRight}, {kDown}, false},
                      RayOrderCase{"DownLeftBlocked", {kDownLeft}, {kDown, kDownLeft}, false},
                      RayOrderCase{
                          "DownRightBlocked", {kDownRight}, {kDown, kDownLeft, kDownRight}, false}),
    testing_support::CaseName());

TEST_F(AlienFireRuleTest, RaysPointDownAndTwentyFiveDegreesAside) {
    auto& gun = MakeAlien(1, -1);
    ASSERT_TRUE(gun.CanShoot());
    ASSERT_EQ(gun.cast.size(), 3u);
    const float degrees[] = {0, -25, 25};
    for (std::size_t i = 0; i < 3; ++i) {
        float radians = degrees[i] * 3.14159265f / 180.0f;
        EXPECT_NEAR(gun.cast[i].x, std::sin(radians), 1e-6f);
        EXPECT_NEAR(gun.cast[i].y, -std::cos(radians), 1e-6f);
    }
}

struct RaiseCase {
    std::string name;
    float probability;
    float maxProbability;
    std::vector<float> afterEachCall;
};

void PrintTo(const RaiseCase& c, std::ostream* os) {
    *os << c.name;
}

class AlienRaiseTest : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(AlienRaiseTest, RaisesByOneHundredthUpToTheCeiling) {
    const RaiseCase& c = GetParam();
    AlienShootingController gun;
    gun.Probability = c.probability;
    gun.MaxProbability = c.maxProbability;
    for (float expected : c.afterEachCall) {
        gun.OnSpawnDone();
        EXPECT_FLOAT_EQ(gun.Probability, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlienRaiseTest,
    ::testing::Values(RaiseCase{"ReachesTheCeiling", 0.015f, 0.02f, {0.02f, 0.02f}},
                      RaiseCase{"NoCeilingAuthored", 0, 0, {0, 0}},
                      RaiseCase{"ClimbsBelowTheCeiling", 0, 0.025f, {0.01f, 0.02f, 0.025f}},
                      RaiseCase{"AboveTheCeilingComesDown", 0.5f, 0.1f, {0.1f}}),
    testing_support::CaseName());

enum class Kind { kAlien, kMeteor, kShip, kProjectile };

struct Obstacle {
    Kind kind;
    engine::Vec2 at;
};

struct LineOfFireCase {
    std::string name;
    std::vector<Obstacle> obstacles;
    bool free;
};

void PrintTo(const LineOfFireCase& c, std::ostream* os) {
    *os << c.name;
}

// A real physics world: the shooting alien at the origin with its gun just below its outline.
class LineOfFireTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        shooter = &Place(Kind::kAlien, {0, 0});
        gun = &Create("gun", shooter).AddComponent<AlienShootingController>();
        gun->sceneObject().setLocalPosition({0, -0.6f, 0});
    }

    engine::SceneObject& Place(Kind kind, engine::Vec2 at) {
        engine::Template body("body", [this, kind](engine::SceneObject& root) {
            root.AddComponent<engine::BoxCollider>();
            if (auto* spawnable = AddMarker(root, kind)) {
                spawnable->SpawnableCreatedEvent = channel;
                spawnable->SpawnableDestroyedEvent = channel;
            }
        });
        return engine.Instantiate(body, {at.x, at.y, 0}, engine::Quat::Identity());
    }

    static Core::Spawnable* AddMarker(engine::SceneObject& root, Kind kind) {
        switch (kind) {
            case Kind::kAlien:
                return &root.AddComponent<Core::Alien>();
            case Kind::kMeteor:
                return &root.AddComponent<Core::Meteor>();
            case Kind::kProjectile:
                return &root.AddComponent<Core::Spawnable>();
            case Kind::kShip:
                return nullptr;
        }
        return nullptr;
    }

    std::shared_ptr<Event::GameEvent> channel = std::make_shared<Event::GameEvent>("spawned");
    engine::SceneObject* shooter = nullptr;
    AlienShootingController* gun = nullptr;
};

class LineOfFireCaseTest : public LineOfFireTest,
                           public ::testing::WithParamInterface<LineOfFireCase> {};

TEST_P(LineOfFireCaseTest, OnlyAliensAndMeteorsBlockTheRays) {
    for (const Obstacle& o : GetParam().obstacles) {
        Place(o.kind, o.at);
    }
    Frames(1);

    EXPECT_EQ(gun->CanShoot(), GetParam().free);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

// Points along the three rays from the gun at (0, -0.6), 5 units away.
constexpr engine::Vec2 kBelow{0, -5.6f};
constexpr engine::Vec2 kBelowLeft{-2.113f, -5.13f};
constexpr engine::Vec2 kBelowRight{2.113f, -5.13f};

INSTANTIATE_TEST_SUITE_P(
    Cases, LineOfFireCaseTest,
    ::testing::Values(LineOfFireCase{"NothingBelow", {}, true},
                      LineOfFireCase{"AlienBelow", {{Kind::kAlien, kBelow}}, false},
                      LineOfFireCase{"MeteorBelow", {{Kind::kMeteor, kBelow}}, false},
                      LineOfFireCase{"ShipBelow", {{Kind::kShip, kBelow}}, true},
                      LineOfFireCase{"ProjectileBelow", {{Kind::kProjectile, kBelow}}, true},
                      LineOfFireCase{"AlienDownLeft", {{Kind::kAlien, kBelowLeft}}, false},
                      LineOfFireCase{"MeteorDownRight", {{Kind::kMeteor, kBelowRight}}, false},
                      LineOfFireCase{"AlienAbove", {{Kind::kAlien, {0, 3}}}, true},
                      LineOfFireCase{"AlienBesideTheRays", {{Kind::kAlien, {6, -1}}}, true},
                      LineOfFireCase{"AlienBehindTheShip",
                                     {{Kind::kShip, {0, -3}}, {Kind::kAlien, {0, -8}}},
                                     false},
                      LineOfFireCase{"EverythingButAliensAndMeteors",
                                     {{Kind::kShip, kBelow},
                                      {Kind::kProjectile, kBelowLeft},
                                      {Kind::kProjectile, kBelowRight}},
                                     true}),
    testing_support::CaseName());

TEST_F(LineOfFireTest, GunInsideItsOwnAlienIsNotBlockedByIt) {
    gun->sceneObject().setLocalPosition({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(gun->CanShoot());

    Place(Kind::kAlien, kBelow);
    Frames(1);
    EXPECT_FALSE(gun->CanShoot());
}

}  // namespace
