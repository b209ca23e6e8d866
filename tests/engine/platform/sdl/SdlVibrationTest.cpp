// The local vibration rumbles a gamepad: here one of SDL's virtual joysticks, whose rumble
// callback sees every request. Needs no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Vibration.h"
#include "engine/platform/sdl/SdlVibration.h"
#include "support/EngineFixture.h"

namespace {

struct Rumble {
    Uint16 low;
    Uint16 high;
};

class SdlVibrationTest : public testing_support::EngineFixture {
protected:
    // Detaches while rumbles still exists, since the virtual joystick holds a pointer to it. Index
    // 0 is a valid device, so -1 stands for none plugged in.
    ~SdlVibrationTest() override {
        if (gamepad_ >= 0) {
            SDL_JoystickDetachVirtual(gamepad_);
        }
    }

    void PlugInGamepad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.userdata = &rumbles;
        // SDL takes a plain C function pointer, so the lambda cannot capture and the vector
        // travels as userdata. Returning 0 reports success to SDL.
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            static_cast<std::vector<Rumble>*>(userdata)->push_back({low, high});
            return 0;
        };
        gamepad_ = SDL_JoystickAttachVirtualEx(&desc);
        // ASSERT leaves only this helper; the calling test goes on after a failed attach.
        ASSERT_GE(gamepad_, 0) << SDL_GetError();
    }

    // The motors' share of their full strength in the last request.
    float LastStrength() const { return static_cast<float>(rumbles.back().low) / 0xFFFF; }

    engine::SdlVibration& vibration = engine.AddSystem(std::make_unique<engine::SdlVibration>());
    std::vector<Rumble> rumbles;

private:
    int gamepad_ = -1;
};

TEST_F(SdlVibrationTest, WithoutAGamepadNothingHappensAndNothingIsSaid) {
    engine::Vibration::Current().Vibrate(200, engine::Vibration::kDefaultAmplitude);
    EXPECT_TRUE(rumbles.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdlVibrationTest, EachRequestRumblesTheGamepadAtTheDefaultOrAskedStrength) {
    PlugInGamepad();
    engine::Vibration::Current().Vibrate(120, engine::Vibration::kDefaultAmplitude);
    ASSERT_EQ(rumbles.size(), 1u);
    // One step of the 16-bit strength is about 0.000015, so 1e-4 leaves room for rounding.
    EXPECT_NEAR(LastStrength(), engine::SdlVibration::kDefaultStrength, 1e-4f);
    EXPECT_EQ(rumbles.back().low, rumbles.back().high);

    engine::Vibration::Current().Vibrate(60, 255);
    // A cancel would have arrived as a request of its own and made the count 3.
    ASSERT_EQ(rumbles.size(), 2u) << "a running rumble is not cancelled first";
    EXPECT_EQ(rumbles.back().low, 0xFFFF);

    engine::Vibration::Current().Vibrate(0, 255);
    EXPECT_EQ(rumbles.size(), 2u) << "no length, no rumble";
}

TEST_F(SdlVibrationTest, AGamepadPluggedInLaterIsFound) {
    engine::Vibration::Current().Vibrate(100, engine::Vibration::kDefaultAmplitude);
    PlugInGamepad();
    engine::Vibration::Current().Vibrate(100, engine::Vibration::kDefaultAmplitude);
    // One entry means that the first call neither ended the search for a gamepad nor was replayed
    // once one appeared.
    EXPECT_EQ(rumbles.size(), 1u);
}

}  // namespace
