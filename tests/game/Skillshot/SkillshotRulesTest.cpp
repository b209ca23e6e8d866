// The stateless kill rules and the multikill chain, asked directly as the manager asks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillFixture.h"
#include "game/Skillshot/SkillshotBallisticDefense.h"
#include "game/Skillshot/SkillshotBonus.h"
#include "game/Skillshot/SkillshotCloseCall.h"
#include "game/Skillshot/SkillshotMultikill.h"
#include "game/Skillshot/SkillshotRegular.h"
#include "game/Skillshot/SkillshotSnipe.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

class SkillshotRules : public skill_test::SkillFixture {
protected:
    template <class Rule>
    Rule& MakeRule() {
        return Create("Rules").AddComponent<Rule>();
    }
};

// What decides is the Alien component of the killed object. Label and points come back just as
// they were set, in contrast to the bonus and multikill rules.
TEST_F(SkillshotRules, RegularAcceptsEveryAlienKillAndNothingElse) {
    auto& regular = MakeRule<Skillshot::SkillshotRegular>();
    regular.Repr = "Hit";
    regular.Points = 10;
    EXPECT_TRUE(regular.IsSkillshot(Record(MakeAlien({}), 1)));
    EXPECT_FALSE(regular.IsSkillshot(Record(MakeProjectile({}), 1)));
    EXPECT_EQ(regular.GetRepr(), "Hit");
    EXPECT_EQ(regular.GetPoints(), 10);
}

TEST_F(SkillshotRules, BonusIsToldByTheNameAndIgnoresTheAuthoredLabelAndPoints) {
    auto& bonus = MakeRule<Skillshot::SkillshotBonus>();
    bonus.Repr = "Authored";
    bonus.Points = 5;
    struct Case {
        const char* name;
        bool accepted;
    };
    // The name must contain "BonusAlien" with exactly this spelling and case, at any position. The
    // objects are bare, without an Alien component, which shows that the name alone decides.
    for (const Case& c : {Case{"BonusAlien(Clone)", true}, Case{"BonusAlien", true},
                          Case{"BigBonusAlien", true}, Case{"bonusalien(Clone)", false},
                          Case{"Bonus Alien", false}, Case{"Alien(Clone)", false}}) {
        EXPECT_EQ(bonus.IsSkillshot(Record(Create(c.name), 1)), c.accepted) << c.name;
    }
    EXPECT_EQ(bonus.GetRepr(), "Bonus");
    EXPECT_EQ(bonus.GetPoints(), 200);
}

TEST_F(SkillshotRules, CloseCallIsAnAlienKilledAtOrBelowTheLine) {
    auto& closeCall = MakeRule<Skillshot::SkillshotCloseCall>();
    SceneObject& line = Create("CloseCallLine");
    // The line stands at x = 5 while the killed objects are at x = 0: only the heights are
    // compared, and a kill exactly on the line at -2 is accepted.
    line.setPosition({5, -2, 0});
    closeCall.Threshold = &line;
    struct Case {
        float y;
        bool alien;
        bool accepted;
    };
    for (const Case& c : {Case{-1.9f, true, false}, Case{-2.0f, true, true},
                          Case{-2.5f, true, true}, Case{-3.0f, false, false}}) {
        SceneObject& killed = c.alien ? MakeAlien({0, c.y, 0}) : MakeProjectile({0, c.y, 0});
        EXPECT_EQ(closeCall.IsSkillshot(Record(killed, 1)), c.accepted) << "y " << c.y;
    }
}

// Both the sender and the other party of the collision must be projectiles. A plain record has no
// other party, so it is declined even though its sender is a projectile.
TEST_F(SkillshotRules, BallisticDefenseNeedsTheCollisionRecordOfTwoProjectiles) {
    auto& defense = MakeRule<Skillshot::SkillshotBallisticDefense>();
    SceneObject& theirs = MakeProjectile({-5, 0, 0});
    SceneObject& ours = MakeProjectile({-5, 0, 0});
    SceneObject& alien = MakeAlien({5, 0, 0});
    SceneObject& ship = Create("SpaceShip");
    EXPECT_TRUE(defense.IsSkillshot(Collision(theirs, ours, 1)));
    EXPECT_FALSE(defense.IsSkillshot(Record(theirs, 1))) << "a plain death record";
    EXPECT_FALSE(defense.IsSkillshot(Collision(ours, alien, 1)));
    EXPECT_FALSE(defense.IsSkillshot(Collision(theirs, ship, 1)));
    EXPECT_FALSE(defense.IsSkillshot(Collision(alien, ours, 1)));
}

struct SnipeCase {
    const char* name;
    // Where a second object stands, relative to the killed alien, and its outline.
    Vec3 offset;
    // Full width and height, so half of it reaches from the centre towards the killed alien.
    engine::Vec2 outline;
    bool neighbourIsAlien;
    bool snipe;
};

class SnipeByColliderReach : public SkillshotRules,
                             public ::testing::WithParamInterface<SnipeCase> {};

TEST_P(SnipeByColliderReach, OnlyAnotherAliensColliderInTheCircleSpoilsIt) {
    const SnipeCase& c = GetParam();
    auto& snipe = MakeRule<Skillshot::SkillshotSnipe>();
    // The alien is killed away from the origin, so a circle drawn around the wrong centre would
    // give different answers.
    SceneObject& killed = MakeAlien({1, 2, 0});
    if (c.neighbourIsAlien) {
        MakeAlien(killed.position() + c.offset, c.outline);
    } else {
        SceneObject& other = MakeProjectile(killed.position() + c.offset);
        // MakeProjectile adds no collider. Without this one the search would find nothing, and the
        // case would not show that colliders of other objects are passed over.
        other.AddComponent<engine::BoxCollider>().setSize(c.outline);
    }
    EXPECT_EQ(snipe.IsSkillshot(Record(killed, 1)), c.snipe);
}

// Subtracting half the outline from the distance gives the nearest reach: 2.3 - 0.45 = 1.85 and
// 2.4 - 0.6 = 1.8 spoil the snipe, while 2.6 - 0.45 = 2.15 does not. The radius thus lies between
// 1.85 and 2.15, and centre distance alone would misjudge the second and fourth cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnipeByColliderReach,
    ::testing::Values(
        SnipeCase{"NeighbourCentreInside", {1.2f, 0, 0}, {0.9f, 0.65f}, true, false},
        // The centre lies 2.3 away, but the outline reaches to 1.85.
        SnipeCase{"NeighbourOutlineReachesIn", {2.3f, 0, 0}, {0.9f, 0.65f}, true, false},
        SnipeCase{"NeighbourOutlineStopsShort", {2.6f, 0, 0}, {0.9f, 0.65f}, true, true},
        SnipeCase{"WideNeighbourFarAway", {0, 2.4f, 0}, {0.9f, 1.2f}, true, false},
        SnipeCase{"OnlyAShotNearby", {0.5f, 0, 0}, {0.3f, 0.6f}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillshotRules, SnipeDeclinesWhatIsNoAlienEvenWhenAlone) {
    auto& snipe = MakeRule<Skillshot::SkillshotSnipe>();
    SceneObject& shot = MakeProjectile({});
    shot.AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(snipe.IsSkillshot(Record(shot, 1)));
    // The alien's own collider lies inside the circle too, and so does that of the shot at the
    // same place. Neither may spoil the snipe.
    EXPECT_TRUE(snipe.IsSkillshot(Record(MakeAlien({}), 1)));
}

// The first kill of a chain is declined, yet label and points already describe a chain of one.
// Points are the authored 10 times the chain length and stop growing at five, 50 points, and from
// the sixth kill the label changes to "Monster kill".
TEST_F(SkillshotRules, MultikillChainsKillsLessThanHalfASecondApart) {
    auto& multikill = MakeRule<Skillshot::SkillshotMultikill>();
    multikill.Repr = "ignored";
    multikill.Points = 10;
    struct Step {
        float time;
        bool alien;
        bool accepted;
        // Label and points expected after the step, whether it was accepted or not. The authored
        // Repr must never appear among them.
        const char* label;
        int points;
    };
    // Binary-exact times, so that "exactly half a second" is exact.
    const std::vector<Step> steps = {
        {1.0f, true, false, "Multi x1", 10},     {1.375f, true, true, "Multi x2", 20},
        {1.75f, true, true, "Multi x3", 30},     {2.125f, true, true, "Multi x4", 40},
        {2.5f, true, true, "Multi x5", 50},      {2.875f, true, true, "Monster kill", 50},
        {3.25f, true, true, "Monster kill", 50}, {3.5f, false, false, "Monster kill", 50},
        {3.75f, true, false, "Multi x1", 10},    {4.125f, true, true, "Multi x2", 20},
        {9.0f, true, false, "Multi x1", 10},
    };
    // Kills 0.375 s apart chain. From 3.25 to 3.75 is exactly 0.5 s, which breaks the chain and
    // starts a new one. The projectile at 3.5 leaves the chain alone: had it renewed the time, the
    // kill at 3.75 would have come only 0.25 s later and been accepted.
    for (const Step& s : steps) {
        SceneObject& killed = s.alien ? MakeAlien({}) : MakeProjectile({});
        EXPECT_EQ(multikill.IsSkillshot(Record(killed, s.time)), s.accepted) << "at " << s.time;
        EXPECT_EQ(multikill.GetRepr(), s.label) << "at " << s.time;
        EXPECT_EQ(multikill.GetPoints(), s.points) << "at " << s.time;
    }
}

}  // namespace
