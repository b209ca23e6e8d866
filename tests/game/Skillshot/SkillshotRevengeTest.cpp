// The revenge mark: who gets it, how it looks while it lasts, and when it is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SkillFixture.h"
#include "engine/core/Time.h"
#include "game/Skillshot/SkillshotRevenge.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

constexpr Color kBase{0.3f, 1.0f, 1.0f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// The scale differs from 1, so that a pulse which set the swelling as an absolute size, instead of
// multiplying the alien's own, would be noticed.
constexpr Vec3 kBaseScale{2, 2, 1};

// Unlike rules that are handed made-up times, this one animates the alien as frames pass, so hits
// and kills are stamped with the engine's clock and time advances through Frames and RunFor.
class Revenge : public skill_test::SkillFixture {
protected:
    SceneObject& Attacker(Vec3 at = {0, 3, 0}) {
        SceneObject& alien = MakeAlien(at, {0.9f, 0.65f}, "Alien(Clone)", kBase);
        alien.setLocalScale(kBaseScale);
        return alien;
    }
    // The ship is hit by a shot from the alien's gun (or by a shot without a gun).
    void HitBy(SceneObject* alien) {
        // The shot's owner is the gun, a child of the alien, so the rule has to climb from the gun
        // to its parent to find whom to mark. With no alien the owner stays null.
        SceneObject& shot = MakeProjectile({0, -6, 0}, alien ? &GunOf(*alien) : nullptr);
        revenge.OnSpaceshipHit(Collision(ship, shot, engine::Time::time()));
    }
    // Asking has an effect: a true answer spends the mark, so a second question about the same
    // alien is not a repeat of the first.
    bool Killed(SceneObject& alien) {
        return revenge.IsSkillshot(Record(alien, engine::Time::time()));
    }
    static Color ColorOf(const SceneObject& alien) {
        return alien.GetComponent<engine::Sprite>()->color;
    }
    // How far the alien stands from its base size: 1 is the base, 1.25 fully swollen.
    static float Swelling(const SceneObject& alien) { return alien.localScale().x / kBaseScale.x; }

    SceneObject& ship = Create("SpaceShip");
    Skillshot::SkillshotRevenge& revenge =
        Create("Rules").AddComponent<Skillshot::SkillshotRevenge>();
};

TEST_F(Revenge, NoMarkNoRevenge) {
    SceneObject& alien = Attacker();
    EXPECT_FALSE(Killed(alien));
}

struct KillCase {
    const char* name;
    float secondsAfterHit;
    bool revenged;
};

class RevengeTiming : public Revenge, public ::testing::WithParamInterface<KillCase> {};

TEST_P(RevengeTiming, TheMarkLastsFiveSecondsOfGameTime) {
    SceneObject& alien = Attacker();
    // Some frames pass before the hit, so that the five seconds are measured from the hit and not
    // from the start of the scene.
    Frames(7);
    HitBy(&alien);
    RunFor(GetParam().secondsAfterHit);
    EXPECT_EQ(Killed(alien), GetParam().revenged);
    if (!GetParam().revenged) {
        // Once the mark has cooled out, colour and scale must be exactly the original ones, hence
        // equality without a tolerance.
        EXPECT_EQ(ColorOf(alien), kBase);
        EXPECT_EQ(alien.localScale(), kBaseScale);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RevengeTiming,
                         ::testing::Values(KillCase{"AtOnce", 0, true},
                                           KillCase{"AfterFourPointNine", 4.9f, true},
                                           KillCase{"AfterFivePointOne", 5.1f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Revenge, OnlyTheMarkedAlienIsRevengedAndTheMarkIsSpentOnIt) {
    SceneObject& marked = Attacker();
    SceneObject& bystander = Attacker({3, 3, 0});
    HitBy(&marked);
    // Asking about another alien must not use up the mark, which the next line still finds in
    // place.
    EXPECT_FALSE(Killed(bystander));
    EXPECT_TRUE(Killed(marked));
    // The revenged alien keeps how it looked: it is going anyway.
    Color atKill = ColorOf(marked);
    Vec3 scaleAtKill = marked.localScale();
    // Six seconds go past the point where the mark would have cooled out. A cool-out still running
    // after the kill would put the base colour and size back.
    RunFor(6);
    EXPECT_EQ(ColorOf(marked), atKill);
    EXPECT_EQ(marked.localScale(), scaleAtKill);
}

TEST_F(Revenge, TheMarkFlashesTowardsRedWithTheGameClock) {
    SceneObject& alien = Attacker();
    // Marked at an even second the alien shows its own colour, at an odd one full red.
    RunFor(2);
    HitBy(&alien);
    // The tolerance is one frame's worth: a frame lasts 0.02 s and green travels from 1 to 0 in a
    // second. Half a second later red should be (0.3 + 1) / 2 = 0.65 and green 0.5.
    EXPECT_NEAR(ColorOf(alien).r, kBase.r, 0.02f);
    RunFor(0.5f);
    Color half = ColorOf(alien);
    EXPECT_NEAR(half.r, (kBase.r + kRed.r) / 2, 0.02f);
    EXPECT_NEAR(half.g, (kBase.g + kRed.g) / 2, 0.02f);
    RunFor(0.5f);
    EXPECT_NEAR(ColorOf(alien).g, kRed.g, 0.02f);
}

TEST_F(Revenge, TheMarkedAlienPulsesBetweenItsSizeAndAQuarterMore) {
    SceneObject& alien = Attacker();
    HitBy(&alien);
    float hitTime = engine::Time::time();
    // The pulse starts a quarter of the way into its growth, in the same call as the hit: 1 + 0.25
    // * 0.25 = 1.0625. At 0.25 per second the remaining 0.1875 takes 0.75 s.
    EXPECT_FLOAT_EQ(Swelling(alien), 1.0625f);
    struct Sample {
        float elapsed;
        float swelling;
    };
    std::vector<Sample> samples;
    // One cycle is 0.75 s of growing, 0.75 s of shrinking and 0.25 s of rest, 1.75 s together, so
    // 2.5 s of samples include the start of the next growth.
    while (engine::Time::time() - hitTime < 2.5f) {
        Frames(1);
        samples.push_back({engine::Time::time() - hitTime, Swelling(alien)});
    }
    auto first = [&](auto predicate) {
        return std::find_if(samples.begin(), samples.end(), predicate);
    };
    // It grows to full size, then jumps back a little when the shrinking starts.
    auto shrinkStart =
        first([](const Sample& s) { return s.elapsed >= 0.75f - 1e-4f && s.swelling < 1.24f; });
    ASSERT_NE(shrinkStart, samples.end());
    EXPECT_NEAR((shrinkStart - 1)->swelling, 1.25f, 0.01f);
    // Shrinking also begins a quarter of the way in: 1.25 - 0.0625 = 1.1875. The search above uses
    // 1.24 to tell this drop from the last growing frames, which lie within 0.01 of the top.
    EXPECT_NEAR(shrinkStart->swelling, 1.1875f, 1e-4f);
    EXPECT_LT(shrinkStart->elapsed, 0.8f);
    // It shrinks to its size, rests a quarter of a second, and grows again from 1.0625.
    auto regrow = first([](const Sample& s) { return s.elapsed > 1.6f && s.swelling > 1.05f; });
    ASSERT_NE(regrow, samples.end());
    EXPECT_NEAR(regrow->swelling, 1.0625f, 1e-4f);
    // The rest begins at the first frame that leaves the size as it was.
    auto restStart = std::adjacent_find(samples.begin(), samples.end(),
                                        [](const Sample& a, const Sample& b) {
                                            // adjacent_find returns the first of two equal
                                            // neighbours, which is the last shrinking frame, so
                                            // one is added to reach the first resting one. The
                                            // limit of 1.4 s keeps the search out of the earlier
                                            // phases.
                                            return a.elapsed > 1.4f && a.swelling == b.swelling;
                                        }) +
                     1;
    EXPECT_NEAR(restStart->swelling, 1.0f, 0.01f);
    // The rest may come out one frame of 0.02 s longer or shorter, and the extra 0.001 absorbs
    // rounding.
    EXPECT_NEAR(regrow->elapsed - restStart->elapsed, 0.25f, 0.021f);
    for (const Sample& s : samples) {
        EXPECT_GE(s.swelling, 1.0f - 1e-5f) << s.elapsed;
        EXPECT_LE(s.swelling, 1.25f + 1e-5f) << s.elapsed;
    }
}

TEST_F(Revenge, ANewAttackerTakesTheMarkAndTheOldOneTurnsWhiteAtItsCurrentSize) {
    SceneObject& first = Attacker();
    SceneObject& second = Attacker({3, 3, 0});
    HitBy(&first);
    RunFor(0.4f);
    HitBy(&second);
    Vec3 sizeWhenLeft = first.localScale();
    EXPECT_NE(sizeWhenLeft, kBaseScale);
    // Losing the mark to another attacker is not a cool-out: the colour becomes plain white
    // instead of the base, and the size stays wherever the pulse had brought it.
    EXPECT_EQ(ColorOf(first), kWhite);
    RunFor(1);
    EXPECT_EQ(first.localScale(), sizeWhenLeft);
    EXPECT_EQ(ColorOf(first), kWhite);
    EXPECT_NE(second.localScale(), kBaseScale);
    EXPECT_FALSE(Killed(first));
    EXPECT_TRUE(Killed(second));
}

TEST_F(Revenge, TheSameAttackerAgainRestartsItsMarkFromItsSizeAtThatMoment) {
    for (bool killBeforeCoolOut : {true, false}) {
        SceneObject& alien = Attacker();
        HitBy(&alien);
        // This stops in the middle of a pulse while the first mark is still running, so the second
        // hit finds the alien at a size other than its base. The assertion below guards that
        // assumption.
        RunFor(4.4f);
        Vec3 newBase = alien.localScale();
        ASSERT_NE(newBase, kBaseScale);
        HitBy(&alien);
        if (killBeforeCoolOut) {
            RunFor(4.5f);
            EXPECT_TRUE(Killed(alien)) << "8.9 s after the first hit, 4.5 s after the second";
        } else {
            RunFor(5.1f);
            EXPECT_FALSE(Killed(alien));
            // The colour returns to the original base, but the size returns to what it was at the
            // second hit, because restarting the mark takes the current scale as the new base.
            EXPECT_EQ(ColorOf(alien), kBase);
            EXPECT_EQ(alien.localScale(), newBase);
        }
    }
}

TEST_F(Revenge, WhatIsNoShotLeavesTheMarkAndAShotWithoutAGunOnlyEndsIt) {
    SceneObject& alien = Attacker();
    HitBy(&alien);
    SceneObject& rock = Create("Meteor(Clone)");
    // The rock has no projectile component, so the running mark goes on pulsing and flashing.
    revenge.OnSpaceshipHit(Collision(ship, rock, engine::Time::time()));
    RunFor(1);
    EXPECT_NE(ColorOf(alien), kWhite);
    EXPECT_NE(alien.localScale(), kBaseScale);

    // A shot without an owner still counts as a new hit, so it takes the mark from the alien
    // without giving it to anyone. The old attacker is left as in a handover.
    HitBy(nullptr);
    EXPECT_EQ(ColorOf(alien), kWhite);
    Vec3 stopped = alien.localScale();
    RunFor(1);
    EXPECT_EQ(alien.localScale(), stopped);
}

TEST_F(Revenge, APauseFreezesTheMark) {
    SceneObject& alien = Attacker();
    HitBy(&alien);
    RunFor(3);
    Color before = ColorOf(alien);
    Vec3 sizeBefore = alien.localScale();
    engine::Time::setTimeScale(0);
    Frames(500);  // ten seconds of real time
    EXPECT_EQ(ColorOf(alien), before);
    EXPECT_EQ(alien.localScale(), sizeBefore);
    engine::Time::setTimeScale(1);
    // Together with the 3 s before the pause this makes 4.9 s of game time, just inside the five
    // seconds. Had the pause counted, the mark would be long gone.
    RunFor(1.9f);
    EXPECT_TRUE(Killed(alien));
}

TEST_F(Revenge, AMarkedAlienDestroyedByAnotherRuleIsSkippedUntilTheMarkCoolsOut) {
    SceneObject& alien = Attacker();
    HitBy(&alien);
    RunFor(1);
    engine.Destroy(alien);
    // The total is 5.5 s after the hit, so the cool-out takes place with its alien already
    // destroyed and has to cope with that.
    RunFor(4.5f);
    SceneObject& next = Attacker();
    EXPECT_FALSE(Killed(next));
    HitBy(&next);
    // The clock is near 5.5 s, where the flash is about halfway to red. Near an even second a
    // fresh mark would still show the base colour and this check would tell nothing.
    EXPECT_NE(ColorOf(next), kBase);
}

}  // namespace
