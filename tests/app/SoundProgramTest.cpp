// The whole game in a window with its sound going to SDL's disk driver, which writes what the
// mixer plays into a file: signed 16-bit samples in the sounds' own format, which the game mixes
// in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/platform/SoundFormat.h"
#include "engine/platform/TempFolder.h"
#include "support/CaseName.h"

namespace {

using testing_support::DataDirOption;
using testing_support::RunProgram;

// Has to agree with the --seconds value in the command line below, since the least number of
// samples expected is worked out from it.
constexpr double kSecondsOfPlay = 15;
// Counts one sample for each channel, because the file holds the channels' values one after
// another.
constexpr double kSamplesPerSecond = engine::SoundFormat::kRate * engine::SoundFormat::kChannels;

// Takes two bytes at a time in the machine's own byte order until a read comes up short, so an odd
// last byte is dropped. A file that cannot be opened gives an empty list, which the caller's size
// check turns into a failure.
std::vector<std::int16_t> ReadSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
        samples.push_back(s);
    }
    return samples;
}

struct SwitchCase {
    std::string name;
    std::string preferences;
    bool heard;
};
// GoogleTest finds this by its name and prints the case's name in a failure instead of the
// struct's bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundProgram : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SoundProgram, FifteenSecondsOfPlaySoundUnlessTheSwitchesAreOff) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display; ./test runs the suite under xvfb-run";
    }
    const SwitchCase& c = GetParam();
    platform_test::TempFolder folder;
    const std::string output = folder.File("played.raw");
    // The preferences are joined straight onto the window size, so a case that has some must begin
    // them with a space.
    auto run = RunProgram("--seed 3 --autopilot --seconds 15 --window 640x360" + c.preferences +
                              DataDirOption(folder.path()),
                          "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + output);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<std::int16_t> samples = ReadSamples(output);
    // 15 * 0.8 = 12 seconds' worth of samples is enough. The check has to stop the test, because
    // an empty recording would pass the silent case below.
    ASSERT_GT(samples.size(), kSamplesPerSecond * kSecondsOfPlay * 0.8) << "the mixer ran";
    int loudest = 0;
    std::size_t sounding = 0;
    for (std::int16_t s : samples) {
        // The magnitude is taken as an int, where -32768 becomes 32768; a peak at either end of
        // the range therefore fails the clipping check.
        loudest = std::max(loudest, std::abs(int(s)));
        sounding += s != 0;
    }
    if (c.heard) {
        EXPECT_GT(loudest, 2000) << "music and cues at their mixed levels";
        EXPECT_LT(loudest, 32767) << "nothing clipped";
        EXPECT_GT(sounding, samples.size() / 2) << "sound most of the time";
    } else {
        EXPECT_EQ(loudest, 0) << "silence all through";
    }
}

// A stored 1 means switched off. The case without preferences runs on a new data folder, so it
// also shows that both are on by default.
INSTANTIATE_TEST_SUITE_P(Switches, SoundProgram,
                         ::testing::Values(SwitchCase{"MusicAndSoundOn", "", true},
                                           SwitchCase{"MusicAndSoundOff",
                                                      " --pref Music=1 --pref Sound=1", false}),
                         testing_support::CaseName());

}  // namespace
