#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioWavWriter.h"
#include "support/EngineFixture.h"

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

// How many times the log said that nothing will be heard.
inline int NoDeviceLines(const testing_support::LogCapture& log) {
    int count = 0;
    for (const auto& line : log.lines()) {
        count += line.text.find("no audio device") != std::string::npos;
    }
    return count;
}

// Plays a few sounds every way there is, to see that nothing more is said.
inline void PlayAround(const TempFolder& folder) {
    using engine::AudioSource;
    auto& source = engine::Engine::Get().CreateObject("speaker").AddComponent<AudioSource>();
    source.setClip(ToneClip(folder, 0.2));
    source.Play();
    source.setMusic(true);
    source.Play();
    AudioSource::PlayClipAtPoint(source.clip(), {});
    engine::Engine::Get().RunFrames(30, 0.02f);
}

}  // namespace audio_test
