/*
 * Runs the four appear effects on an inactive alien and checks, frame by frame, how it looks and
 * how often the completion callback fires. Apply only builds a sequence. Handing it to the host
 * runs its first step at once, and each frame then moves it on, with 32 frames making one second.
 * The parameterised tests hold what the effects have in common: the final look, a single callback,
 * and an alien that disappears early. The remaining tests follow the particular course of single
 * effects.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AppearFixture.h"
#include "engine/core/Random.h"
#include "game/SpawnEffect/ClassicAppearEffect.h"
#include "game/SpawnEffect/FadeInAppearEffect.h"
#include "game/SpawnEffect/FlyInAppearEffect.h"
#include "game/SpawnEffect/ScaleAppearEffect.h"
#include "support/CaseName.h"
#include "support/ExpectNear.h"

namespace {

using appear_test::AppearFixture;
using engine::Color;
using engine::Vec3;
using SpawnEffect::IAppearEffect;
using testing_support::ExpectNear;

const Vec3 kPlace{2, -1, 0.5f};
// The three axes differ on purpose, so that an effect which scales uniformly can be told from one
// that scales each axis, and a reset to a default scale would show.
const Vec3 kBaseScale{2, 3, 4};

class AppearEffectTest : public AppearFixture {
public:
    // Public because the factories in the effect cases call it from outside the class.
    template <class Effect>
    Effect& AddEffect() {
        return Create("Effects").AddComponent<Effect>();
    }

protected:
    engine::SceneObject& PlacedAlien() {
        auto& alien = MakeAlien();
        alien.setPosition(kPlace);
        alien.setLocalScale(kBaseScale);
        return alien;
    }
    // The sequence's first step happens inside this call, so a callback may already have been
    // counted when it returns. Tests use this to check the starting look without running a frame.
    void Run(IAppearEffect& effect, engine::SceneObject& alien, float time) {
        host.StartSequence(effect.Apply(engine::Ref(&alien), time, [this] { ++calls; }));
    }
    float DistanceFromPlace(const engine::SceneObject& alien) const {
        return (alien.position() - kPlace).length();
    }
    // Moves, scales and colours the alien by hand and runs on: an effect still under way would
    // undo some of it, or call back again.
    void ExpectLeftAlone(engine::SceneObject& alien) {
        const Vec3 elsewhere{-3, 4, 0};
        const Vec3 otherScale{0.5f, 0.5f, 0.5f};
        const Color otherColor{1, 0, 0, 1};
        const int callsBefore = calls;
        alien.setPosition(elsewhere);
        alien.setLocalScale(otherScale);
        alien.GetComponent<engine::Sprite>()->color = otherColor;
        // Forty frames are 1.25 s, longer than the animations of up to one second that precede
        // this check, so a sequence still alive would have finished within them.
        Frames(40);
        EXPECT_EQ(alien.position(), elsewhere);
        EXPECT_EQ(alien.localScale(), otherScale);
        EXPECT_EQ(SpriteColor(alien), otherColor);
        EXPECT_EQ(calls, callsBefore);
    }

    int calls = 0;
};

// An effect is created through a function because the component needs the running test's scene,
// which does not exist yet when the cases are listed.
struct EffectCase {
    std::string name;
    std::function<IAppearEffect&(AppearEffectTest&)> add;
    // Frames the sequence runs after its callback.
    int framesAfterCallback;

    // GoogleTest finds this overload by argument-dependent lookup and prints the name instead of
    // the raw bytes of the case.
    friend void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }
};

class EachEffect : public AppearEffectTest, public ::testing::WithParamInterface<EffectCase> {
protected:
    // Every call adds a new component on a new object, so a test that needs the same effect twice
    // has to keep the reference.
    IAppearEffect& Effect() { return GetParam().add(*this); }
};

template <class Effect>
EffectCase Case(std::string name, int framesAfterCallback = 0) {
    // The lambda's return type is spelled out because a deduced one would drop the reference and
    // try to return the effect by value.
    return {std::move(name),
            [](AppearEffectTest& test) -> IAppearEffect& { return test.AddEffect<Effect>(); },
            framesAfterCallback};
}

INSTANTIATE_TEST_SUITE_P(Effects, EachEffect,
                         ::testing::Values(Case<SpawnEffect::ClassicAppearEffect>("Classic", 1),
                                           Case<SpawnEffect::FadeInAppearEffect>("FadeIn"),
                                           Case<SpawnEffect::FlyInAppearEffect>("FlyIn"),
                                           Case<SpawnEffect::ScaleAppearEffect>("Scale")),
                         testing_support::CaseName());

TEST_P(EachEffect, WithoutTimeFinishesInTheFirstAdvanceWithTheFinalLook) {
    // Zero and negative durations must not be divided by or waited for: everything below is
    // checked before a single frame has run.
    for (float time : {0.0f, -1.0f}) {
        IAppearEffect& effect = Effect();
        auto& alien = PlacedAlien();
        // The counter belongs to the fixture, so the callback from the previous duration has to be
        // cleared.
        calls = 0;
        Run(effect, alien, time);
        EXPECT_EQ(calls, 1) << "time " << time;
        EXPECT_TRUE(alien.activeSelf());
        EXPECT_EQ(alien.position(), kPlace);
        EXPECT_EQ(alien.localScale(), kBaseScale);
        EXPECT_EQ(SpriteColor(alien), alien.GetComponent<Core::Alien>()->CurrentBaseColor);
        SCOPED_TRACE("time " + std::to_string(time));
        ExpectLeftAlone(alien);
    }
}

TEST_P(EachEffect, CallsBackExactlyOnceWhenTheAlienHasAppeared) {
    auto& alien = PlacedAlien();
    // Half a second is 16 frames. After 15 the timed effects are one frame short and have not
    // called back, whereas the classic one did so in its first step, which is why the early count
    // depends on the case.
    Run(Effect(), alien, 0.5f);
    Frames(15);
    int expectedEarly = GetParam().framesAfterCallback > 0 ? 1 : 0;
    EXPECT_EQ(calls, expectedEarly);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(alien.position(), kPlace);
    EXPECT_EQ(alien.localScale(), kBaseScale);
    ExpectLeftAlone(alien);
}

TEST_P(EachEffect, AnAlienDestroyedWhileItAppearsIsReportedOnceAndLeftAlone) {
    auto& alien = PlacedAlien();
    // One second is 32 frames, so the timed effects are still under way when the alien is
    // destroyed after four. The classic effect has already reported by then and must not do so
    // again.
    Run(Effect(), alien, 1.0f);
    Frames(4);
    engine.Destroy(alien);
    // Removed at the end of the next frame; the frame after reports it.
    Frames(2);
    EXPECT_EQ(calls, 1);
    Frames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

TEST_P(EachEffect, AnAlienGoneBeforeItsTurnIsReportedAtOnce) {
    engine::Ref<engine::SceneObject> gone(&PlacedAlien());
    engine.Destroy(*gone);
    // Lets the removal take place, so that the effect receives a reference whose object is already
    // gone. It still has to call back, in its first step, so that whoever waits for the alien is
    // not left waiting.
    Frames(1);
    host.StartSequence(Effect().Apply(gone, 1.0f, [this] { ++calls; }));
    EXPECT_EQ(calls, 1);
    Frames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

TEST_P(EachEffect, NothingHappensUntilTheSequenceStarts) {
    auto& alien = PlacedAlien();
    // The sequence is kept here and never given to the host. The alien stays inactive and at full
    // scale, so even the preparations, such as setting the scale to zero, belong to the first step
    // and not to Apply.
    engine::Sequence sequence = Effect().Apply(engine::Ref(&alien), 1.0f, [this] { ++calls; });
    Frames(2);
    EXPECT_FALSE(alien.activeSelf());
    EXPECT_EQ(alien.localScale(), kBaseScale);
    EXPECT_EQ(calls, 0);
}

TEST_F(AppearEffectTest, ClassicShowsTheAlienAtOnceWhateverTheTime) {
    auto& effect = AddEffect<SpawnEffect::ClassicAppearEffect>();
    auto& alien = PlacedAlien();
    Run(effect, alien, 10.0f);
    EXPECT_TRUE(alien.activeSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SpriteColor(alien), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST_F(AppearEffectTest, FadeStartsTransparentAndReachesFullAlphaBeforeTheBaseColour) {
    auto& effect = AddEffect<SpawnEffect::FadeInAppearEffect>();
    // The base alpha of 0.25 is lower than the 0.5 expected at half time. That shows the fade
    // heading for full alpha and taking the base alpha only at the end.
    auto& alien = MakeAlien(0, 0, {0.2f, 0.4f, 0.6f, 0.25f});
    Run(effect, alien, 1.0f);
    EXPECT_TRUE(alien.activeSelf());
    EXPECT_EQ(SpriteColor(alien), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
    Frames(16);
    EXPECT_FLOAT_EQ(SpriteColor(alien).a, 0.5f);
    // A highlight may change the base colour meanwhile; the fade ends on the current one.
    const Color base{0.9f, 0.8f, 0.7f, 0.6f};
    alien.GetComponent<Core::Alien>()->CurrentBaseColor = base;
    Frames(15);
    EXPECT_FLOAT_EQ(SpriteColor(alien).a, 31.0f / 32);
    // Red is still the value the fade began with, although the base colour has changed meanwhile.
    // The last frame jumps to the new base, alpha included: from 31/32 down to 0.6.
    EXPECT_EQ(SpriteColor(alien).r, 0.2f);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(SpriteColor(alien), base);
    EXPECT_EQ(calls, 1);
}

// The final colour comes from the Alien component: an object without one is an authoring error,
// reported in the log rather than a crash.
TEST_F(AppearEffectTest, FadeOfAnObjectWithoutAnAlienIsReported) {
    ExpectEscapedExceptions(1);
    auto& effect = AddEffect<SpawnEffect::FadeInAppearEffect>();
    auto& object = Create("NotAnAlien");
    object.SetActive(false);
    object.AddComponent<engine::Sprite>();
    // With no duration the effect reaches for the final colour in its first step, so the failure
    // occurs within this call. It comes before the callback, which is therefore never made.
    Run(effect, object, 0);
    EXPECT_TRUE(log.contains("Alien component"));
    EXPECT_EQ(calls, 0);
}

TEST_F(AppearEffectTest, FlyInStartsExactlyThreeUnitsAwayAtZeroSize) {
    auto& effect = AddEffect<SpawnEffect::FlyInAppearEffect>();
    // The distance is fixed but no direction is assumed, so fifty runs check that the start is 3
    // away each time. The offset lies in the xy plane, as z must stay exactly the same.
    for (int i = 0; i < 50; ++i) {
        auto& alien = PlacedAlien();
        Run(effect, alien, 1.0f);
        EXPECT_TRUE(alien.activeSelf());
        EXPECT_NEAR(DistanceFromPlace(alien), 3.0f, 1e-5f);
        EXPECT_EQ(alien.position().z, kPlace.z);
        EXPECT_EQ(alien.localScale(), (Vec3{0, 0, 0}));
    }
}

TEST_F(AppearEffectTest, FlyInIsAtFullSizeHalfwayAlongAtHalfTime) {
    auto& effect = AddEffect<SpawnEffect::FlyInAppearEffect>();
    auto& alien = PlacedAlien();
    Run(effect, alien, 1.0f);
    // The start is read from the alien rather than worked out, and the expected halfway point is
    // derived from it.
    Vec3 start = alien.position();
    Frames(8);
    // Size runs twice as fast as movement: after 8 of 32 frames it is at half, after 16 at full,
    // when the alien has covered half the way. One frame before the end 3 / 32 of the distance is
    // left.
    ExpectNear(alien.localScale(), kBaseScale * 0.5f, 1e-5f);
    Frames(8);
    EXPECT_EQ(alien.localScale(), kBaseScale);
    ExpectNear(alien.position(), start + (kPlace - start) * 0.5f, 1e-5f);
    Frames(15);
    EXPECT_EQ(alien.localScale(), kBaseScale);
    EXPECT_NEAR(DistanceFromPlace(alien), 3.0f / 32, 1e-5f);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(alien.position(), kPlace);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppearEffectTest, ScaleGrowsUniformlyWithXAndTakesTheExactScaleAtTheEnd) {
    auto& effect = AddEffect<SpawnEffect::ScaleAppearEffect>();
    auto& alien = PlacedAlien();
    Run(effect, alien, 1.0f);
    EXPECT_TRUE(alien.activeSelf());
    EXPECT_EQ(alien.localScale(), (Vec3{0, 0, 0}));
    Frames(16);
    // Half of the base x of 2, used for all three axes, although y and z end at 3 and 4. At 31
    // frames each axis is 2 * 31 / 32 = 1.9375, and the last frame sets the exact scale.
    EXPECT_EQ(alien.localScale(), (Vec3{1, 1, 1}));
    Frames(15);
    float s = kBaseScale.x * 31 / 32;
    EXPECT_EQ(alien.localScale(), (Vec3{s, s, s}));
    EXPECT_EQ(alien.position(), kPlace);
    Frames(1);
    EXPECT_EQ(alien.localScale(), kBaseScale);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppearEffectTest, AnimationsStandStillWhileTheTimeScaleIsZero) {
    auto& effect = AddEffect<SpawnEffect::ScaleAppearEffect>();
    auto& alien = PlacedAlien();
    Run(effect, alien, 1.0f);
    Frames(8);
    engine::Time::setTimeScale(0);
    Frames(40);
    // Eight frames before the pause are a quarter of the second, giving 2 * 0.25 = 0.5, and the
    // forty paused frames add nothing. The 24 frames afterwards complete the 32, so the pause
    // neither shortens nor restarts the animation.
    EXPECT_EQ(alien.localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(calls, 0);
    engine::Time::setTimeScale(1);
    Frames(24);
    EXPECT_EQ(calls, 1);
}

}  // namespace
