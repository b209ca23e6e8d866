/*
 * Starts one vibration of vibrationTimeMilis at the default amplitude, then disables itself.
 */
#include "game/Core/VibrationEffect.h"

#include "engine/platform/Vibration.h"

void VibrationEffect::OnEnable() {
    engine::Vibration::Current().Vibrate(vibrationTimeMilis, engine::Vibration::kDefaultAmplitude);
    SetEnabled(false);
}
