/*
 * Samples a label's scale, height and lifetime at chosen frames to pin down the marker's
 * animation. The tests advance fixed frames, so each expected number follows from the frame count.
 * Where the label may be gone, a Ref is asked first, because the plain pointer cannot tell.
 */
#include "game/GUI/SkilleventMarker.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Frames of 0.02 s: the label starts in the first, so its age after n frames is (n - 1) x 0.02 s
// and it has risen n x 0.02 x 1.5 units.
class SkilleventMarkerTest : public testing_support::EngineFixture {
protected:
    SkilleventMarkerTest() {
        engine::Time::setTimeScale(1);
        label = &Create("Label");
        label->setPosition({2, 1, 0});
        marker = &label->AddComponent<GUI::SkilleventMarker>();
    }
    // The time scale is static and outlives a test. Resetting it here covers the pausing test even
    // when an assertion ends it while the scale is 0.
    ~SkilleventMarkerTest() override { engine::Time::setTimeScale(1); }

    SceneObject* label = nullptr;
    GUI::SkilleventMarker* marker = nullptr;
};

TEST_F(SkilleventMarkerTest, TheDefaultLabelGrowsHoldsShrinksAndRises) {
    struct Step {
        int frames;
        float scale;
    };
    // Growing until 0.25 s, holding the size it reached until 0.375 s, then shrinking.
    int done = 0;
    // Frame 7 is age 0.12 s: 1 + 0.5 x 0.12 / 0.25 = 1.24. Frame 20 is 0.38 s, with 0.12 s left of
    // the 0.125 s shrink: 1.5 x 0.12 / 0.125 = 1.44. The hold sits at 1.48 because the last
    // growing frame, at 0.24 s, stops short of 1.5.
    for (const Step& s : {Step{1, 1}, Step{7, 1.24f}, Step{13, 1.48f}, Step{14, 1.48f},
                          Step{19, 1.48f}, Step{20, 1.44f}, Step{23, 0.72f}, Step{25, 0.24f}}) {
        // Steps count from the start, so only the difference is run: six frames from 7 to 13.
        Frames(s.frames - done);
        done = s.frames;
        float age = 0.02f * static_cast<float>(s.frames - 1);
        ASSERT_FALSE(label->isDestroyed()) << age;
        EXPECT_NEAR(label->localScale().x, s.scale, 1e-3f) << age;
        EXPECT_NEAR(label->localScale().y, s.scale, 1e-3f) << age;
        EXPECT_NEAR(label->position().y - 1, 0.03f * static_cast<float>(s.frames), 1e-3f) << age;
        EXPECT_FLOAT_EQ(label->position().x, 2) << "it rises straight up";
    }
}

TEST_F(SkilleventMarkerTest, TheDefaultLabelGoesHalfASecondAfterItStarted) {
    Ref<SceneObject> held(label);
    Frames(25);
    ASSERT_TRUE(held.exists()) << "0.48 s";
    EXPECT_NEAR(label->position().y - 1, 0.75f, 1e-3f);
    Frames(1);
    EXPECT_FALSE(held.exists()) << "0.5 s";
}

TEST_F(SkilleventMarkerTest, APausedGameHoldsTheLabel) {
    Ref<SceneObject> held(label);
    Frames(5);
    engine::Time::setTimeScale(0);
    float y = label->position().y;
    float scale = label->localScale().x;
    // At normal speed 100 frames are 2 s, four times the label's life.
    Frames(100);
    ASSERT_TRUE(held.exists());
    EXPECT_FLOAT_EQ(label->position().y, y);
    EXPECT_FLOAT_EQ(label->localScale().x, scale);
    engine::Time::setTimeScale(1);
    // With the 5 frames before the pause this makes an age of 0.58 s, past the end at 0.5 s.
    Frames(25);
    EXPECT_FALSE(held.exists());
}

TEST_F(SkilleventMarkerTest, ALongerDelayStretchesEveryPhase) {
    // Growing now ends at 1 s, holding at 1.5 s and the label's life at 2 s. At 1.7 s the scale is
    // 1.5 x 0.3 / 0.5 = 0.9.
    marker->Delay = 2;
    Frames(26);
    EXPECT_NEAR(label->localScale().x, 1.25f, 1e-3f) << "halfway to the grown size at 0.5 s";
    Frames(40);
    EXPECT_NEAR(label->localScale().x, 1.49f, 1e-3f) << "holding at 1.3 s";
    Frames(20);
    EXPECT_NEAR(label->localScale().x, 0.9f, 1e-3f) << "shrinking since 1.5 s, at 1.7 s";
    Ref<SceneObject> held(label);
    Frames(14);
    EXPECT_TRUE(held.exists()) << "1.98 s";
    // Frame 102 is 2.02 s. Frame 101 would fall on 2 s itself, where summed floats can land on
    // either side.
    Frames(2);
    EXPECT_FALSE(held.exists());
}

}  // namespace
