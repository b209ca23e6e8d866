/*
 * Checks which picture a SpriteAnimation puts into the Sprite beside it as game time passes. The
 * fixture sets three pictures of 0.1 s each, and the tests advance whole engine frames and read
 * sprite->frame. The picture follows from the shared game time and not from the age of the
 * component, so animations of equal timing agree.
 */
#include "engine/render/SpriteAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"

namespace {

class SpriteAnimationTest : public testing_support::EngineFixture {
protected:
    SpriteAnimationTest() {
        auto& object = Create("Blinker");
        sprite = &object.AddComponent<engine::Sprite>("blink");
        animation = &object.AddComponent<engine::SpriteAnimation>();
        animation->frames = 3;
        animation->secondsPerFrame = 0.1f;
    }
    // Five frames of 0.02 s: one frame of the animation. Sampled halfway through each.
    static constexpr int kFramesPerPicture = 5;

    engine::Sprite* sprite = nullptr;
    engine::SpriteAnimation* animation = nullptr;
};

TEST_F(SpriteAnimationTest, ShowsEachFrameInTurnThenStartsAgain) {
    // Five divided by two is 2 in whole numbers, so the looks fall at 0.04, 0.14, 0.24 and 0.34 s,
    // away from the changes at each 0.1 s.
    Frames(kFramesPerPicture / 2);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        shown.push_back(sprite->frame);
        Frames(kFramesPerPicture);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SpriteAnimationTest, HoldsItsFrameWhileTheGameIsPaused) {
    Frames(kFramesPerPicture + kFramesPerPicture / 2);
    ASSERT_EQ(sprite->frame, 1);
    // Engine frames go on but game time stands still at 0.14 s. Five frames after the scale
    // returns it is 0.24 s, which is picture 2.
    engine::Time::setTimeScale(0);
    Frames(3 * kFramesPerPicture);
    EXPECT_EQ(sprite->frame, 1);
    engine::Time::setTimeScale(1);
    Frames(kFramesPerPicture);
    EXPECT_EQ(sprite->frame, 2);
}

TEST_F(SpriteAnimationTest, AnimationsOfTheSameTimingShowTheSameFrame) {
    // Six frames are 0.12 s, within picture 1. Counting from its own start, the late animation
    // would show picture 0 after its single frame.
    Frames(kFramesPerPicture + 1);
    auto& late = Create("Late");
    auto& lateSprite = late.AddComponent<engine::Sprite>("blink");
    auto& lateAnimation = late.AddComponent<engine::SpriteAnimation>();
    lateAnimation.frames = animation->frames;
    lateAnimation.secondsPerFrame = animation->secondsPerFrame;
    Frames(1);
    EXPECT_EQ(lateSprite.frame, sprite->frame);
    EXPECT_EQ(sprite->frame, 1);
}

}  // namespace
