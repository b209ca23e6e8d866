/*
 * Checks the effects that act on a sprite's colour, visibility or material, by running game time
 * and reading the sprite at chosen moments. The sprite goes on first with a known colour and the
 * effect after it, so an effect that must restore the colour has kBase to return to. The flash and
 * the gradient count from their own start, while the pulse takes its phase from the game clock, so
 * its tests depend on absolute times. The last test stops the clock with four effects midway.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "EffectFixture.h"
#include "engine/render/Sprite.h"
#include "game/Core/GlobalTime.h"
#include "game/Effects/BackgroundController.h"
#include "game/Effects/ColorChangeComponent.h"
#include "game/Effects/SpriteBlinkEffect.h"
#include "game/Effects/SpriteGlowEffect.h"
#include "game/Effects/SpritePulseEffect.h"
#include "game/Effects/TimeAnimator.h"
#include "support/CaseName.h"

namespace {

using engine::Color;

constexpr Color kBase{0.2f, 0.4f, 0.6f, 1};
// Differs from the base colour in alpha too, so that blends are checked on all four channels.
constexpr Color kFlash{1, 1, 1, 0.5f};

void ExpectColor(const Color& actual, const Color& expected, float tolerance = 2e-3f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class SpriteEffectFixture : public effects_test::EffectFixture {
protected:
    engine::Sprite& SpriteOn(engine::SceneObject& object, Color color = kBase) {
        auto& sprite = object.AddComponent<engine::Sprite>();
        sprite.color = color;
        return sprite;
    }
};

struct GlowCase {
    std::string name;
    float cooloutTime;
    bool repeat;
    // Game times and the share of the way from the base colour to the flash.
    std::vector<std::pair<double, float>> curve;
};
// Lets GoogleTest name the case when it prints the parameter.
void PrintTo(const GlowCase& c, std::ostream* os) {
    *os << c.name;
}

class GlowCurveTest : public SpriteEffectFixture, public ::testing::WithParamInterface<GlowCase> {};

// The blend is the seconds left in the flash: full for all but its last second.
TEST_P(GlowCurveTest, FlashesAndCoolsOutOverTheLastSecond) {
    const GlowCase& c = GetParam();
    auto& object = Create("Ship");
    auto& sprite = SpriteOn(object);
    Add<SpriteGlowEffect>(object, [&](SpriteGlowEffect& e) {
        e.Color = kFlash;
        e.CooloutTime = c.cooloutTime;
        e.PlayOnStart = true;
        e.Repeat = c.repeat;
    });
    // A flash of 2 s begun at 0.02 s ends at 2.02 s: at 1.02 s a full second is left, share 1, and
    // at 1.52 s half a second, share 0.5. A flash of 0.5 s never reaches full strength: it begins
    // at 0.5 and has 0.26 s left at 0.26 s.
    for (auto [time, share] : c.curve) {
        RunTo(time);
        SCOPED_TRACE(testing::Message() << "at " << time << " s");
        ExpectColor(sprite.color, engine::Lerp(kBase, kFlash, share));
    }
}

// The flash starts with the first frame, when the component starts.
INSTANTIATE_TEST_SUITE_P(
    Flashes, GlowCurveTest,
    ::testing::Values(
        GlowCase{"TwoSeconds", 2, false, {{0.5, 1}, {1.02, 1}, {1.52, 0.5f}, {2.02, 0}, {4, 0}}},
        GlowCase{
            "TwoSecondsOverAndOver", 2, true, {{1.52, 0.5f}, {2.04, 1}, {3.02, 1}, {3.52, 0.5f}}},
        GlowCase{"HalfASecondStartsHalfWay", 0.5f, false, {{0.02, 0.5f}, {0.26, 0.26f}, {1, 0}}}),
    testing_support::CaseName());

using SpriteGlowEffectTest = SpriteEffectFixture;

TEST_F(SpriteGlowEffectTest, RunAgainMidFlashStartsOverFromTheRestoredColour) {
    auto& object = Create("Ship");
    auto& sprite = SpriteOn(object);
    auto& glow = Add<SpriteGlowEffect>(object, [](SpriteGlowEffect& e) {
        e.Color = kFlash;
        e.CooloutTime = 1;
    });
    glow.RunEffect();
    RunFor(0.5);
    // The first flash is half cooled here. The base colour must be put back before the new run
    // reads it; otherwise the half-blended colour would become the base, and the sprite would not
    // return to kBase at the end.
    glow.RunEffect();
    ExpectColor(sprite.color, kFlash);
    RunFor(0.5);
    ExpectColor(sprite.color, engine::Lerp(kBase, kFlash, 0.5f));
    RunFor(1);
    ExpectColor(sprite.color, kBase);
}

TEST_F(SpriteGlowEffectTest, DisablingRestoresTheColourAndARepeatOfNoLengthDoesNotSpin) {
    auto& object = Create("Powerup");
    auto& sprite = SpriteOn(object);
    auto& glow = Add<SpriteGlowEffect>(object, [](SpriteGlowEffect& e) {
        e.Color = kFlash;
        e.CooloutTime = 0;
        e.Repeat = true;
        e.PlayOnStart = true;
    });
    // With Repeat set and no length, the effect must wait for a frame between flashes. If it did
    // not, it would loop inside one call and these frames would never finish.
    Frames(10);
    ExpectColor(sprite.color, kBase);
    // The new length counts from the next run. At 0.5 s of 3 the flash is still at full strength,
    // so finding kBase right after the disable proves a restore.
    glow.CooloutTime = 3;
    glow.RunEffect();
    RunFor(0.5);
    glow.SetEnabled(false);
    ExpectColor(sprite.color, kBase);
}

using SpritePulseEffectTest = SpriteEffectFixture;

TEST_F(SpritePulseEffectTest, FollowsTheGameClocksTriangleAndRestoresWhenDisabled) {
    auto& zone = Create("DangerZone");
    auto& sprite = SpriteOn(zone);
    auto& pulse = Add<SpritePulseEffect>(zone, [](SpritePulseEffect& e) {
        e.Color = kFlash;
        e.PlayOnStart = true;
    });
    // Kept off until 10 s; enabling it plays the effect again without a call to RunEffect. The
    // triangle is at its foot on even seconds and at its top on odd ones: share 0 at 10 s, 0.5 at
    // 10.5 s and 1 at 11 s.
    pulse.SetEnabled(false);
    RunTo(10);
    pulse.SetEnabled(true);
    ExpectColor(sprite.color, kBase);
    RunTo(10.5);
    ExpectColor(sprite.color, engine::Lerp(kBase, kFlash, 0.5f));
    RunTo(11);
    ExpectColor(sprite.color, kFlash);
    RunTo(11.5);
    pulse.SetEnabled(false);
    ExpectColor(sprite.color, kBase);
    // A pulse still running would show a share of 0.5 at 12.5 s, so kBase here means that it has
    // stopped.
    RunTo(12.5);
    ExpectColor(sprite.color, kBase);
}

TEST_F(SpritePulseEffectTest, WithoutPlayOnStartItWaitsForRunEffect) {
    auto& zone = Create("DangerZone");
    auto& sprite = SpriteOn(zone);
    auto& pulse = Add<SpritePulseEffect>(zone, [](SpritePulseEffect& e) { e.Color = kFlash; });
    RunTo(1);
    ExpectColor(sprite.color, kBase);
    // Begun at 1 s, an odd second, the pulse shows the full flash at once. Counted from the call
    // to RunEffect it would begin at the base colour instead.
    pulse.RunEffect();
    ExpectColor(sprite.color, kFlash);
    pulse.DisableEffect();
    // The clock's triangle stands at 0.5 here, so a pulse that went on would be seen.
    RunTo(1.5);
    ExpectColor(sprite.color, kBase);
}

class SpriteBlinkEffectTest : public SpriteEffectFixture,
                              public ::testing::WithParamInterface<bool> {};

TEST_P(SpriteBlinkEffectTest, TogglesEveryIntervalAndEndsShownAndSwitchedOff) {
    const bool includeChildren = GetParam();
    auto& bonus = Create("BonusAlien");
    auto& own = SpriteOn(bonus);
    auto& wing = SpriteOn(Create("Wing", &bonus));
    // The tip hangs from an arm that has no sprite, so including the children has to reach below
    // the first level and past objects with nothing to blink.
    auto& tip = SpriteOn(Create("Tip", &Create("Arm", &bonus)));
    RunTo(0.1);
    auto& blink = Add<SpriteBlinkEffect>(bonus, [&](SpriteBlinkEffect& e) {
        e.BlinkTime = 0.9f;
        e.BlinkInterval = 0.25f;
        e.IncludeChildren = includeChildren;
    });
    int changes = 0;
    bool last = own.shown;
    // Runs beyond the BlinkTime of 0.9 s and counts changes frame by frame, checking at the same
    // time that the children either follow the sprite or stay shown throughout.
    RunFor(1.2, [&] {
        changes += own.shown != last;
        last = own.shown;
        EXPECT_EQ(wing.shown, includeChildren ? own.shown : true);
        EXPECT_EQ(tip.shown, includeChildren ? own.shown : true);
    });
    // Three toggles fit into the time, and the third leaves the sprite hidden. The fourth change
    // is the effect's end showing it again, so an odd number of toggles does not leave it
    // invisible.
    EXPECT_EQ(changes, 4) << "hidden at 0.26 and 0.78 s, shown at 0.52 s and at the end";
    EXPECT_FALSE(blink.enabled());
    EXPECT_TRUE(own.shown);
    EXPECT_TRUE(wing.shown);
    EXPECT_TRUE(tip.shown);

    // Long after its last toggle, a new run toggles in its first frame.
    blink.SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(own.shown);
}

INSTANTIATE_TEST_SUITE_P(Children, SpriteBlinkEffectTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Included" : "LeftAlone"; });

using ColorChangeComponentTest = SpriteEffectFixture;

TEST_F(ColorChangeComponentTest, RunsThroughTheGradientAndRestsAtItsStartWhileTheSineIsNegative) {
    constexpr Color kStart{0, 0, 0.2f, 1};
    constexpr Color kEnd{1, 0.8f, 0, 1};
    auto& background = Create("Background");
    auto& sprite = SpriteOn(background);
    Add<ColorChangeComponent>(background, [&](ColorChangeComponent& e) {
        e.MyGradient = engine::Gradient{{0, kStart}, {1, kEnd}};
        e.TransitionTime = 1;
    });
    Frames(1);
    // Taken after the first frame, from which the component counts its time.
    const double start = Now();
    // The place in the gradient is the sine of the seconds passed: sin 0.5236 = 0.5 is the middle
    // and sin 1.571 = 1 the end. The wider tolerance allows for frames that do not fall exactly on
    // these times.
    RunTo(start + 0.5236);
    ExpectColor(sprite.color, engine::Lerp(kStart, kEnd, 0.5f), 0.02f);
    RunTo(start + 1.571);
    ExpectColor(sprite.color, kEnd, 0.02f);
    RunTo(start + 3.2);
    // From 3.2 s to 6.2 s lies between pi and two pi, where the sine is below zero and the colour
    // is held at the gradient's start. The next peak comes a full turn of 6.283 s after the first.
    RunFor(3, [&] { ExpectColor(sprite.color, kStart); });
    RunTo(start + 6.283 + 1.571);
    ExpectColor(sprite.color, kEnd, 0.02f);
}

using MaterialFeedTest = SpriteEffectFixture;

TEST_F(MaterialFeedTest, TheAnimationTimeFollowsTheClockAndFreezesWithIt) {
    auto& clock = Create("Clock");
    clock.AddComponent<Core::GlobalTime>();
    auto& water = Create("Water");
    auto& sprite = SpriteOn(water);
    Add<TimeAnimator>(water);
    RunFor(1);
    // The sprite's value is held to 1e-6 of the clock's, which leaves no room for one that is a
    // frame old; the clock itself may be a frame or so away from 1.
    EXPECT_NEAR(sprite.material().GetFloat("_AnimTime"), Core::GlobalTime::GTime, 1e-6f);
    EXPECT_NEAR(Core::GlobalTime::GTime, 1, 0.03f);

    engine::Time::setTimeScale(0);
    const float frozen = sprite.material().GetFloat("_AnimTime");
    Frames(30);
    EXPECT_EQ(sprite.material().GetFloat("_AnimTime"), frozen);
}

TEST_F(MaterialFeedTest, StoppingOneBackgroundsRipplesLeavesAnotherOfTheSameMaterialRippling) {
    engine::Material water("Water", "ripple");
    water.SetFloat("_RippleSpeed", 3);
    auto& near = Create("Near");
    // Both sprites are given the same material, yet a change made through one of them must stay
    // with that sprite: near drops to 0 while far and the material itself keep their 3.
    SpriteOn(near).SetMaterial(water);
    auto& far = Create("Far");
    SpriteOn(far).SetMaterial(water);
    Add<BackgroundController>(near).StopRipples();
    EXPECT_EQ(near.GetComponent<engine::Sprite>()->material().GetFloat("_RippleSpeed"), 0);
    EXPECT_EQ(far.GetComponent<engine::Sprite>()->material().GetFloat("_RippleSpeed"), 3);
    EXPECT_EQ(water.GetFloat("_RippleSpeed"), 3);
}

using FrozenSpritesTest = SpriteEffectFixture;

TEST_F(FrozenSpritesTest, WithTheTimeScaleAtZeroNoSpriteEffectChangesAnything) {
    auto& glowing = Create("Glow");
    auto& glow = SpriteOn(glowing);
    Add<SpriteGlowEffect>(glowing, [](SpriteGlowEffect& e) {
        e.Color = kFlash;
        e.CooloutTime = 3;
        e.PlayOnStart = true;
    });
    auto& pulsing = Create("Pulse");
    auto& pulse = SpriteOn(pulsing);
    Add<SpritePulseEffect>(pulsing, [](SpritePulseEffect& e) {
        e.Color = kFlash;
        e.PlayOnStart = true;
    });
    auto& blinking = Create("Blink");
    auto& blink = SpriteOn(blinking);
    auto& blinker = Add<SpriteBlinkEffect>(blinking, [](SpriteBlinkEffect& e) {
        e.BlinkTime = 5;
        e.BlinkInterval = 0.1f;
    });
    auto& changing = Create("Change");
    auto& change = SpriteOn(changing);
    Add<ColorChangeComponent>(changing, [](ColorChangeComponent& e) {
        e.MyGradient = engine::Gradient{{0, kBase}, {1, kFlash}};
        e.TransitionTime = 1;
    });
    // Stops where each effect has something to change: the flash of 3 s is in its last second, the
    // pulse is partway up, the sine of about 2.5 lies between 0 and 1, and the blink has well over
    // 2 s to go.
    RunFor(2.55);

    engine::Time::setTimeScale(0);
    // Copies, because the references to the sprites would show the later values when compared.
    const Color glowColor = glow.color, pulseColor = pulse.color, changeColor = change.color;
    const bool shown = blink.shown;
    Frames(60);
    EXPECT_EQ(glow.color, glowColor);
    EXPECT_EQ(pulse.color, pulseColor);
    EXPECT_EQ(change.color, changeColor);
    EXPECT_EQ(blink.shown, shown);
    // The blink's end is measured by the game clock too, so it must not switch itself off while
    // that stands still.
    EXPECT_TRUE(blinker.enabled());
}

}  // namespace
