#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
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

enum class Kind { kAlien, kMeteor, kShip, kProjectile };

constexpr float kNever = -std::numeric_limits<float>::infinity();
constexpr float kAlways = std::numeric_limits<float>::infinity();

// A real physics world, with aliens as the game builds them: a body, and a gun child just below
// its outline that casts the rays.
class AlienFireFixture : public testing_support::EngineFixture {
protected:
    AlienFireFixture() {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        ForgetEarlierShots();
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

    // An alien at `at` whose gun fires on every granted attempt unless told otherwise.
    AlienShootingController& Gun(engine::Vec2 at, float attemptsPerSecond, float delay) {
        engine::SceneObject& alien = Place(Kind::kAlien, at);
        auto& gun = Create("gun", &alien).AddComponent<AlienShootingController>();
        gun.sceneObject().setLocalPosition({0, -0.6f, 0});
        gun.AttemptsPerSecond = attemptsPerSecond;
        gun.Delay = delay;
        gun.Probability = 1;
        return gun;
    }

    // One frame, then the weapon's question.
    bool NextFrame(AlienShootingController& gun) {
        Frames(1);
        return gun.GetFireButtonDown();
    }

    // The clock adds each frame's delta to a double and is read as a float.
    static float NextGameTime() {
        return static_cast<float>(engine::Time::timeAsDouble() + static_cast<double>(kDelta));
    }

    std::shared_ptr<Event::GameEvent> channel = std::make_shared<Event::GameEvent>("spawned");

private:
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

    // The last shot of any alien is class-wide and outlives the engine of an earlier test,
    // whose clock ran further than this one's. A shot now, by a gun that always may, puts it
    // where a fresh program has it: no shot since the clock began.
    void ForgetEarlierShots() {
        engine::SceneObject& free = Create("free gun");
        auto& gun = free.AddComponent<AlienShootingController>();
        gun.AttemptsPerSecond = kAlways;
        gun.Delay = kNever;
        gun.Probability = 1;
        EXPECT_TRUE(gun.GetFireButtonDown());
        engine.Destroy(free);
    }
};

// Far apart at the same height, so that neither stands on the other's rays.
constexpr engine::Vec2 kLeftAlien{-6, 0};
constexpr engine::Vec2 kRightAlien{6, 0};
// Below the alien at the origin, on its straight-down ray.
constexpr engine::Vec2 kBelow{0, -5.6f};

using AlienFireRuleTest = AlienFireFixture;

TEST_F(AlienFireRuleTest, AttemptsNoMoreOftenThanTheInterval) {
    auto& gun = Gun({0, 0}, 2, -1);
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
}

TEST_F(AlienFireRuleTest, NoAttemptsPerSecondNeverFires) {
    auto& gun = Gun({0, 0}, 0, -1);
    RunFor(4, [&] { EXPECT_FALSE(gun.GetFireButtonDown()); });
}

// A blocked alien keeps its last attempt: freed long after its interval, it fires at once.
TEST_F(AlienFireRuleTest, BlockedAlienTriesAgainEveryFrameAndFiresOnceFree) {
    auto& gun = Gun({0, 0}, 1, -1);
    engine::SceneObject& blocker = Place(Kind::kAlien, kBelow);
    RunFor(1.5, [&] { EXPECT_FALSE(gun.GetFireButtonDown()); });

    engine.Destroy(blocker);
    Frames(1);

    EXPECT_TRUE(gun.GetFireButtonDown());
}

TEST_F(AlienFireRuleTest, ShotOfOneAlienHoldsBackTheNextAndSpendsItsAttempt) {
    auto& first = Gun(kLeftAlien, 1, 0.5f);
    auto& second = Gun(kRightAlien, 1, 0.5f);
    // Past the first alien-wide delay, and both attempt intervals due in the same frame.
    RunFor(1);
    ASSERT_TRUE(NextFrame(first));
    const double shotAt = engine::Time::timeAsDouble();
    EXPECT_FALSE(second.GetFireButtonDown());

    // The delay is over after half a second, but the spent attempt waits out a full interval.
    ASSERT_TRUE(RunUntil([&] { return second.GetFireButtonDown(); }, 2, "the second alien's shot"));
    EXPECT_GE(engine::Time::timeAsDouble() - shotAt, 1 - kTimeTolerance);
    EXPECT_LT(engine::Time::timeAsDouble() - shotAt, 1 + 2 * kDelta);
}

TEST_F(AlienFireRuleTest, ShotNeedsStrictlyMoreThanTheDelay) {
    auto& gun = Gun({0, 0}, 100, 0);
    Frames(10);
    // The last shot was at 0, so the time since it is the game time itself.
    gun.Delay = NextGameTime();
    EXPECT_FALSE(NextFrame(gun));
    gun.Delay = std::nextafter(NextGameTime(), 0.0f);
    EXPECT_TRUE(NextFrame(gun));
}

// With no interval and no delay, every call is an attempt that only the draw decides.
class AlienDrawTest : public AlienFireFixture {
protected:
    int ShotsOf(int attempts) {
        int shots = 0;
        for (int i = 0; i < attempts; ++i) {
            shots += gun.GetFireButtonDown();
        }
        return shots;
    }

    AlienShootingController& gun = Gun({0, 0}, kAlways, kNever);
};

TEST_F(AlienDrawTest, ZeroChanceNeverFires) {
    gun.Probability = 0;
    EXPECT_EQ(ShotsOf(1000), 0);
}

TEST_F(AlienDrawTest, CertainChanceFiresAtEveryAttempt) {
    EXPECT_EQ(ShotsOf(1000), 1000);
}

// Binomial: 4000 attempts at a quarter give 1000 shots, give or take 27; six of those apart
// happens once in a billion runs.
TEST_F(AlienDrawTest, ChanceIsTheShareOfAttemptsThatFire) {
    gun.Probability = 0.25f;
    EXPECT_NEAR(ShotsOf(4000), 1000, 6 * 27.4);
}

TEST_F(AlienDrawTest, AttemptIsSpentWhenTheDrawFails) {
    gun.AttemptsPerSecond = 10;
    gun.Probability = 0;
    RunFor(0.2);
    EXPECT_FALSE(gun.GetFireButtonDown());

    gun.Probability = 1;
    EXPECT_FALSE(NextFrame(gun));
    RunFor(0.1);
    EXPECT_TRUE(gun.GetFireButtonDown());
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

// The shooting alien at the origin with its gun just below its outline.
class LineOfFireTest : public AlienFireFixture {
protected:
    AlienShootingController& gun = Gun({0, 0}, 1, -1);
};

class LineOfFireCaseTest : public LineOfFireTest,
                           public ::testing::WithParamInterface<LineOfFireCase> {};

TEST_P(LineOfFireCaseTest, OnlyAliensAndMeteorsBlockTheRays) {
    for (const Obstacle& o : GetParam().obstacles) {
        Place(o.kind, o.at);
    }
    Frames(1);

    EXPECT_EQ(gun.CanShoot(), GetParam().free);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

// Points along the side rays from the gun at (0, -0.6), 5 units away.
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

struct DirectionCase {
    const char* name;
    // Off the vertical, positive to the right.
    float degrees;
    bool blocked;
};

class RayDirectionTest : public LineOfFireTest,
                         public ::testing::WithParamInterface<DirectionCase> {};

// Far down the line, a one-unit alien blocks only a ray that passes within a degree of it.
TEST_P(RayDirectionTest, RaysPointDownAndTwentyFiveDegreesAside) {
    constexpr float kDistance = 60;
    const float radians = GetParam().degrees * 3.14159265f / 180.0f;
    const engine::Vec2 muzzle = gun.sceneObject().position().xy();
    Place(Kind::kAlien,
          {muzzle.x + kDistance * std::sin(radians), muzzle.y - kDistance * std::cos(radians)});
    Frames(1);

    EXPECT_EQ(gun.CanShoot(), !GetParam().blocked);
}

INSTANTIATE_TEST_SUITE_P(Directions, RayDirectionTest,
                         ::testing::Values(DirectionCase{"StraightDown", 0, true},
                                           DirectionCase{"BetweenDownAndLeft", -22, false},
                                           DirectionCase{"DownLeft", -25, true},
                                           DirectionCase{"OutsideDownLeft", -28, false},
                                           DirectionCase{"BetweenDownAndRight", 3, false},
                                           DirectionCase{"DownRight", 25, true},
                                           DirectionCase{"OutsideDownRight", 28, false}),
                         testing_support::CaseName());

TEST_F(LineOfFireTest, OneRayLooksAlongItsOwnDirectionOnly) {
    Place(Kind::kAlien, kBelowLeft);
    Frames(1);
    EXPECT_FALSE(gun.CheckRay(engine::Vec2{-0.42261833f, -0.90630776f}));
    EXPECT_TRUE(gun.CheckRay(engine::Vec2{0, -1}));
    EXPECT_TRUE(gun.CheckRay(engine::Vec2{0.42261824f, -0.9063078f}));
}

TEST_F(LineOfFireTest, GunInsideItsOwnAlienIsNotBlockedByIt) {
    gun.sceneObject().setLocalPosition({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(gun.CanShoot());

    Place(Kind::kAlien, kBelow);
    Frames(1);
    EXPECT_FALSE(gun.CanShoot());
}

// The rule as it was first written: every hit along each ray, looked through for an alien or a
// meteor other than the shooter's own. It stays here only as the reference that the query
// stopping at the first blocker must agree with.
bool EveryHitRayIsFree(const AlienShootingController& gun, engine::Vec2 direction) {
    const engine::SceneObject* self = gun.sceneObject().parent();
    for (const auto& hit : engine::PhysicsWorld::Current().RaycastAll(
             gun.sceneObject().position().xy(), direction.normalized())) {
        const engine::SceneObject* object = hit.object;
        bool blocks = object->GetComponent<Core::Alien>() != nullptr ||
                      object->GetComponent<Core::Meteor>() != nullptr;
        if (object != self && blocks) {
            return false;
        }
    }
    return true;
}

constexpr std::array<engine::Vec2, 3> kRays{{
    {0, -1},
    {-0.42261833f, -0.90630776f},
    {0.42261824f, -0.9063078f},
}};

struct FormationCase {
    std::string name;
    unsigned seed;
};

void PrintTo(const FormationCase& c, std::ostream* os) {
    *os << c.name;
}

// A formation with gaps, rows closer or further apart than the game's, guns at different
// depths (some inside their own alien or the one below), and meteors, shots and a ship below.
class LineOfFireAgreementTest : public AlienFireFixture,
                                public ::testing::WithParamInterface<FormationCase> {
protected:
    std::vector<AlienShootingController*> BuildFormation(std::mt19937& rnd) {
        std::uniform_real_distribution<float> unit(0, 1);
        auto between = [&](float low, float high) { return low + (high - low) * unit(rnd); };
        const int rows = 2 + static_cast<int>(rnd() % 6);
        const int columns = 3 + static_cast<int>(rnd() % 9);
        const float rowGap = between(0.8f, 2.0f);
        const float columnGap = between(0.9f, 1.6f);
        std::vector<AlienShootingController*> guns;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (unit(rnd) < 0.25f) {
                    continue;
                }
                engine::Vec2 at{columnGap * static_cast<float>(column) + between(-0.2f, 0.2f),
                                -rowGap * static_cast<float>(row) + between(-0.2f, 0.2f)};
                AlienShootingController& gun = Gun(at, 1, -1);
                gun.sceneObject().setLocalPosition({between(-0.3f, 0.3f), between(-0.9f, 0), 0});
                guns.push_back(&gun);
            }
        }
        const float bottom = -rowGap * static_cast<float>(rows);
        const float width = columnGap * static_cast<float>(columns);
        const Kind others[] = {Kind::kMeteor, Kind::kShip, Kind::kProjectile};
        for (int i = 0, n = static_cast<int>(rnd() % 8); i < n; ++i) {
            Place(others[rnd() % 3], {between(-2, width + 2), between(bottom - 8, bottom + 1)});
        }
        return guns;
    }
};

TEST_P(LineOfFireAgreementTest, TheFirstBlockerAnswersAsEveryHitDid) {
    std::mt19937 rnd(GetParam().seed);
    std::vector<AlienShootingController*> guns = BuildFormation(rnd);
    Frames(1);

    int free = 0;
    int blocked = 0;
    for (AlienShootingController* gun : guns) {
        bool allFree = true;
        for (engine::Vec2 ray : kRays) {
            bool expected = EveryHitRayIsFree(*gun, ray);
            EXPECT_EQ(gun->CheckRay(ray), expected)
                << "gun at " << gun->sceneObject().position().x << ", "
                << gun->sceneObject().position().y << ", ray " << ray.x << ", " << ray.y;
            allFree = allFree && expected;
        }
        EXPECT_EQ(gun->CanShoot(), allFree);
        (allFree ? free : blocked) += 1;
    }
    // Every formation asks both questions.
    EXPECT_GT(free, 0);
    EXPECT_GT(blocked, 0);
}

std::vector<FormationCase> Formations() {
    std::vector<FormationCase> cases;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        cases.push_back({"Formation" + std::to_string(seed), seed});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Random, LineOfFireAgreementTest, ::testing::ValuesIn(Formations()),
                         testing_support::CaseName());

}  // namespace
