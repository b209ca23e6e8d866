// The dodge rules: dancing with bullets and the near miss, stepped as the projectiles' moved
// channel steps them, one record per projectile per frame.
#include <gtest/gtest.h>

#include <string>

#include "SkillFixture.h"
#include "game/Skillshot/SkillmoveNearMiss.h"
#include "game/Skillshot/SkillshotDancingWithBullets.h"

namespace {

using Dance = Skillshot::SkillshotDancingWithBullets;
using engine::SceneObject;
using engine::Vec3;

class Skillmoves : public skill_test::SkillFixture {
protected:
    // Which shots have already counted and which shot completed a dance are kept statically, so
    // they would outlive one test and leak into the next. Resetting both before and after keeps
    // the tests independent of their order.
    Skillmoves() { Dance::ResetSharedStateForTests(); }
    ~Skillmoves() override { Dance::ResetSharedStateForTests(); }

    // Each call makes a new object with its own rule instance, while the ship is common to them.
    // Tests with two dance rules rely on this to tell per-instance state from shared state.
    Dance& MakeDance() {
        auto& dance = Create("Rules").AddComponent<Dance>();
        dance.spaceShip = &ship;
        return dance;
    }
    Skillshot::SkillmoveNearMiss& MakeNearMiss() {
        auto& nearMiss = Create("Rules").AddComponent<Skillshot::SkillmoveNearMiss>();
        nearMiss.spaceShip = &ship;
        return nearMiss;
    }
    // Puts the projectile where it has just moved to and asks the rule about that step.
    template <class Rule>
    bool Step(Rule& rule, SceneObject& projectile, Vec3 at, float time) {
        // The record carries just the sender and the time, so the rule has to read the shot's
        // place from the object itself. The move must come before the question.
        projectile.setPosition(at);
        return rule.IsSkillmove(Record(projectile, time));
    }

    SceneObject& ship = Create("SpaceShip");
};

// The first shot passes with the ship 0.5 to its right. The ship then crosses to -1, so the second
// shot at -0.3 passes with the ship 0.7 to its left, which completes the dance.
TEST_F(Skillmoves, DodgingLeftCrossingOverAndDodgingRightIsADance) {
    Dance& dance = MakeDance();
    SceneObject& first = MakeProjectile({});
    SceneObject& second = MakeProjectile({});
    EXPECT_FALSE(Step(dance, first, {-0.5f, 0.05f, 0}, 1));
    ship.setPosition({-1, 0, 0});
    EXPECT_FALSE(Step(dance, second, {-0.3f, 3, 0}, 2)) << "far above the ship";
    EXPECT_TRUE(Step(dance, second, {-0.3f, -0.05f, 0}, 2.5f));
    EXPECT_EQ(Dance::SecondMissed().tryGet(), second.GetComponent<Core::Spawnable>());
}

struct SecondDodge {
    const char* name;
    // Seconds after the first dodge, which happens at time 10. The window excludes its end: 1.9
    // still dances, 2.0 does not.
    float delay;
    // Where the ship stands at the second dodge, and the second projectile (x at the ship's
    // height); the first passed at x = -0.5 with the ship at 0.
    float shipX;
    float projectileX;
    bool dance;
};

class DanceSecondDodge : public Skillmoves, public ::testing::WithParamInterface<SecondDodge> {};

TEST_P(DanceSecondDodge, OnlyACrossingWithinTwoSecondsDances) {
    const SecondDodge& c = GetParam();
    Dance& dance = MakeDance();
    SceneObject& first = MakeProjectile({});
    ASSERT_FALSE(Step(dance, first, {-0.5f, 0, 0}, 10));
    ship.setPosition({c.shipX, 0, 0});
    SceneObject& second = MakeProjectile({});
    EXPECT_EQ(Step(dance, second, {c.projectileX, 0, 0}, 10 + c.delay), c.dance);

    // A dodge that is no dance is the pending one now: a crossing of its line dances, within
    // two seconds of it, whatever the first dodge was.
    if (!c.dance) {
        // Signed distance of the ship from the second shot. The ship is mirrored across that
        // shot's line and the third shot goes halfway between. For CrossedTooLate: -1 - (-0.3) =
        // -0.7, so the ship moves to 0.4 and the third shot passes at 0.05. This step comes at
        // least 2.9 s after the first dodge, so the first dodge cannot be what makes it dance.
        float fromSecond = c.shipX - c.projectileX;
        ship.setPosition({c.projectileX - fromSecond, 0, 0});
        SceneObject& third = MakeProjectile({});
        EXPECT_TRUE(
            Step(dance, third, {c.projectileX - fromSecond * 0.5f, 0, 0}, 10 + c.delay + 1.9f));
    }
}

// In the last case the ship does pass the first shot's line, going from 0 to -1, but it stands
// right of the second shot at -1.5 just as it stood right of the first at -0.5. Changing sides
// relative to the shots is what counts, not the distance travelled.
INSTANTIATE_TEST_SUITE_P(
    Cases, DanceSecondDodge,
    ::testing::Values(SecondDodge{"CrossedWithinTheWindow", 1.9f, -1, -0.3f, true},
                      SecondDodge{"CrossedTooLate", 2.0f, -1, -0.3f, false},
                      SecondDodge{"SameSideAsTheFirst", 1.0f, 0.5f, 0, false},
                      SecondDodge{"CrossedButSameSideOfBothShots", 1.0f, -1, -1.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Skillmoves, ADodgeIsWithinATenthOfTheShipsHeightAndTheMinimumDistanceSideways) {
    struct Case {
        Vec3 at;
        bool dodge;
    };
    // Sideways the limit is inclusive (0.85 counts, 0.86 does not), in height it is exclusive
    // (0.09 counts, 0.1 does not), and above and below are treated alike.
    for (const Case& c : {Case{{-0.85f, 0, 0}, true}, Case{{-0.86f, 0, 0}, false},
                          Case{{-0.5f, 0.09f, 0}, true}, Case{{-0.5f, -0.09f, 0}, true},
                          Case{{-0.5f, 0.1f, 0}, false}, Case{{-0.5f, -0.2f, 0}, false}}) {
        Dance::ResetSharedStateForTests();
        ship.setPosition({});
        Dance& dance = MakeDance();
        SceneObject& first = MakeProjectile({});
        SceneObject& second = MakeProjectile({});
        EXPECT_FALSE(Step(dance, first, c.at, 1));
        // Had the first step been a dodge, this crossing dances.
        ship.setPosition({c.at.x - 0.5f, 0, 0});
        // The first step returns false whether or not it was a dodge, so the second one reveals
        // it. For x = -0.85 the ship goes to -1.35 and the second shot to -1.05, a valid crossing
        // one second later. Without a pending dodge this step is merely a first dodge itself and
        // returns false.
        EXPECT_EQ(Step(dance, second, {c.at.x - 0.2f, 0, 0}, 2), c.dodge)
            << c.at.x << ", " << c.at.y;
    }
}

TEST_F(Skillmoves, AProjectileCountsOnceForEveryDanceRuleTogether) {
    Dance& dance = MakeDance();
    Dance& otherDance = MakeDance();
    SceneObject& first = MakeProjectile({});
    EXPECT_FALSE(Step(dance, first, {-0.5f, 0.05f, 0}, 1));
    // The shot was already counted by the first rule, so this step gives the other rule no pending
    // dodge, although the position is within the band.
    EXPECT_FALSE(Step(otherDance, first, {-0.5f, 0, 0}, 1.05f));
    ship.setPosition({-1, 0, 0});
    EXPECT_FALSE(Step(dance, first, {-0.3f, 0, 0}, 1.1f)) << "the same shot, still in the band";
    EXPECT_FALSE(Step(otherDance, MakeProjectile({}), {-0.3f, 0, 0}, 1.3f))
        << "the other rule never had a first dodge";
    // The first rule's dodge from time 1 is still pending: neither the repeated step of the same
    // shot nor the other rule's question has replaced it. Pending dodges therefore belong to an
    // instance, whereas counted shots are shared.
    EXPECT_TRUE(Step(dance, MakeProjectile({}), {-0.3f, 0, 0}, 1.3f));
}

TEST_F(Skillmoves, AShotThatJumpsOverTheBandInOneFrameIsNeverSeen) {
    Dance& dance = MakeDance();
    Skillshot::SkillmoveNearMiss& nearMiss = MakeNearMiss();
    SceneObject& shot = MakeProjectile({});
    // The heights straddle both bands: 0.15 to -0.15 skips the dodge band of 0.1 around the ship,
    // and -0.45 to -0.8 skips the near-miss band from -0.5 to -0.75. The rules look at the
    // position in a frame, not at the path between frames.
    for (float y : {0.15f, -0.15f, -0.45f, -0.8f}) {
        EXPECT_FALSE(Step(dance, shot, {-0.5f, y, 0}, 1));
        EXPECT_FALSE(Step(nearMiss, shot, {-0.5f, y, 0}, 1));
    }
    ship.setPosition({-1, 0, 0});
    EXPECT_FALSE(Step(dance, MakeProjectile({}), {-0.3f, 0, 0}, 1.5f))
        << "no first dodge was pending";
}

struct NearMissCase {
    const char* name;
    Vec3 offset;
    bool nearMiss;
};

class NearMissBand : public Skillmoves, public ::testing::WithParamInterface<NearMissCase> {};

TEST_P(NearMissBand, JustBelowTheShipAndCloseSideways) {
    // The ship at the origin, so that the band's edges are exact.
    Skillshot::SkillmoveNearMiss& nearMiss = MakeNearMiss();
    SceneObject& shot = MakeProjectile({});
    EXPECT_EQ(Step(nearMiss, shot, GetParam().offset, 1), GetParam().nearMiss);
}

// All edges are inclusive: 1.2 sideways, and 0.5 and 0.75 below. The cases just outside use 1.21,
// 0.49 and 0.76, so a changed comparison or limit shows up here.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearMissBand,
    ::testing::Values(NearMissCase{"HalfBelowAtTheSideLimit", {1.2f, -0.5f, 0}, true},
                      NearMissCase{"ThreeQuartersBelow", {0, -0.75f, 0}, true},
                      NearMissCase{"LeftSide", {-1.2f, -0.6f, 0}, true},
                      NearMissCase{"TooFarBelow", {0, -0.76f, 0}, false},
                      NearMissCase{"TooFarSideways", {1.21f, -0.6f, 0}, false},
                      NearMissCase{"NotYetPast", {0, -0.49f, 0}, false},
                      NearMissCase{"AtTheShipsHeight", {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Skillmoves, ANearMissCountsOncePerRuleInstance) {
    Skillshot::SkillmoveNearMiss& nearMiss = MakeNearMiss();
    SceneObject& shot = MakeProjectile({});
    EXPECT_TRUE(Step(nearMiss, shot, {0.3f, -0.55f, 0}, 1));
    EXPECT_FALSE(Step(nearMiss, shot, {0.3f, -0.65f, 0}, 1.02f));
    // Two seconds later the shot is still refused, so a counted shot is remembered by the rule and
    // not merely held off for a moment.
    EXPECT_FALSE(Step(nearMiss, shot, {0.3f, -0.55f, 0}, 3));
    EXPECT_TRUE(Step(MakeNearMiss(), shot, {0.3f, -0.6f, 0}, 3)) << "another instance";
}

TEST_F(Skillmoves, TheShotThatCompletedADanceIsNoNearMiss) {
    Dance& dance = MakeDance();
    Skillshot::SkillmoveNearMiss& nearMiss = MakeNearMiss();
    SceneObject& first = MakeProjectile({});
    SceneObject& second = MakeProjectile({});
    ASSERT_FALSE(Step(dance, first, {-0.5f, 0, 0}, 1));
    ship.setPosition({-1, 0, 0});
    ASSERT_TRUE(Step(dance, second, {-0.3f, 0, 0}, 1.5f));
    // By position this would count, being 0.7 sideways and 0.6 below. It is refused because the
    // dance has recorded this shot as its second one, so the dance rule must be asked before the
    // near miss.
    EXPECT_FALSE(Step(nearMiss, second, {-0.3f, -0.6f, 0}, 1.6f));
    EXPECT_TRUE(Step(nearMiss, first, {-0.5f, -0.6f, 0}, 1.6f)) << "the first shot of the dance";
}

}  // namespace
