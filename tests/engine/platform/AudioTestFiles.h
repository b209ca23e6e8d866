#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioWavWriter.h"

namespace audio_test {

using TempFolder = platform_test::TempFolder;

// A quiet square tone of `seconds` written as WAV; returns its path.
inline std::string WriteTone(const TempFolder& folder, const std::string& name, double seconds,
                             int rate = 8000, int channels = 1) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate) * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = (i / 8) % 2 ? 0.1f : -0.1f;
    }
    std::string path = folder.File(name);
    EXPECT_TRUE(engine::AudioWavWriter::Write(path, samples, rate, channels));
    return path;
}

inline std::shared_ptr<engine::AudioClip> ToneClip(const TempFolder& folder, double seconds) {
    return std::make_shared<engine::AudioClip>("tone", WriteTone(folder, "tone.wav", seconds));
}

}  // namespace audio_test
