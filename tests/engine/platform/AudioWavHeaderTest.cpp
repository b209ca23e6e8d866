/*
 * These tests check how a WAV file's format and length are read from its header, and how an audio
 * clip behaves when that cannot be done. Most begin with a tone from `WriteTone`, load it with
 * `Bytes`, alter it and put it back with `Save`, so the damage is applied to a file that was
 * readable before. The byte offsets used for this rely on the writer's layout: 12 bytes of RIFF
 * header, a format chunk of 8 + 16 bytes, then the data chunk at offset 36. The clip tests add a
 * log capture, because a clip reports an unreadable file as a warning and does not throw.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "engine/platform/AudioWavHeader.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using audio_test::TempFolder;
using audio_test::WriteTone;
using engine::AudioWavHeader;

// A file that cannot be opened gives an empty vector, since the stream iterator is then at its end
// from the start.
std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file, because an output stream truncates by default. The stream is a
// temporary, so it is flushed and closed when the statement ends, before a test reads the path
// again. Empty `bytes` still create a file, of length zero.
void Save(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// `seconds * rate` should be a whole number: `WriteTone` truncates it, and a lost fraction of a
// frame would shorten the length the test expects.
struct FormatCase {
    const char* name;
    int rate;
    int channels;
    double seconds;
};

class WavFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(WavFormatTest, LengthComesFromTheHeader) {
    TempFolder folder;
    const auto& c = GetParam();
    auto header = AudioWavHeader::Read(WriteTone(folder, "t.wav", c.seconds, c.rate, c.channels));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->sampleRate, unsigned(c.rate));
    EXPECT_EQ(header->channels, c.channels);
    EXPECT_EQ(header->bitsPerSample, 16);
    EXPECT_NEAR(header->seconds(), c.seconds, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavFormatTest,
                         testing::Values(FormatCase{"Mono8000", 8000, 1, 0.5},
                                         FormatCase{"Mono22050", 22050, 1, 1.0},
                                         FormatCase{"Stereo44100", 44100, 2, 0.25},
                                         FormatCase{"Stereo11025", 11025, 2, 3.0}),
                         testing_support::CaseName());

// Other chunks may stand between the format and the data; an odd-sized one is padded.
TEST(WavHeaderTest, SkipsOtherChunksWithTheirPadding) {
    TempFolder folder;
    std::string path = WriteTone(folder, "t.wav", 0.5);
    auto bytes = Bytes(path);
    // The size field says 3 and does not count the padding byte, so the chunk takes 8 + 3 + 1 = 12
    // bytes. A reader that steps on by 11 lands on the padding and misses the data chunk.
    const std::vector<char> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the format chunk ends and the data chunk began. The RIFF size near the
    // start of the file is left as it was, so it is now 12 bytes too small.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    Save(path, bytes);
    auto header = AudioWavHeader::Read(path);
    ASSERT_TRUE(header);
    EXPECT_NEAR(header->seconds(), 0.5, 1e-6);
}

// `damage` gets its own copy of a good file's bytes and returns the broken version. It is a plain
// function pointer, so the lambdas below must not capture anything.
struct BrokenCase {
    const char* name;
    std::vector<char> (*damage)(std::vector<char>);
};

class WavBrokenTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(WavBrokenTest, GivesNothing) {
    TempFolder folder;
    std::string path = WriteTone(folder, "t.wav", 0.5);
    Save(path, GetParam().damage(Bytes(path)));
    EXPECT_FALSE(AudioWavHeader::Read(path));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, WavBrokenTest,
    testing::Values(BrokenCase{"Empty", [](std::vector<char>) { return std::vector<char>{}; }},
                    BrokenCase{"NotRiff",
                               [](std::vector<char> b) {
                                   // The signature now reads "RIFX".
                                   b[3] = 'X';
                                   return b;
                               }},
                    BrokenCase{"NotWave",
                               [](std::vector<char> b) {
                                   // Bytes 8 to 11 hold the form type "WAVE", while the RIFF
                                   // signature before them stays intact.
                                   b[8] = 'A';
                                   return b;
                               }},
                    BrokenCase{"CutAfterTheFormat",
                               [](std::vector<char> b) {
                                   // Keeps the complete format chunk and nothing after it, so the
                                   // format is known but there is no data chunk to take a length
                                   // from.
                                   b.resize(36);
                                   return b;
                               }},
                    BrokenCase{"CutInsideTheFormat",
                               [](std::vector<char> b) {
                                   // The format chunk's body starts at 20, so only 8 of its 16
                                   // bytes remain: the channels and the sample rate are there, the
                                   // bits per sample are not.
                                   b.resize(28);
                                   return b;
                               }},
                    BrokenCase{"NoFormatChunk",
                               [](std::vector<char> b) {
                                   b[12] = 'x';
                                   return b;
                               }},
                    BrokenCase{"RandomBytes",
                               [](std::vector<char> b) {
                                   // The fixed seed gives the same bytes on every run, so a
                                   // failure can be repeated.
                                   std::mt19937 random(4);
                                   for (char& c : b) {
                                       c = static_cast<char>(random());
                                   }
                                   return b;
                               }},
                    BrokenCase{"AChunkLongerThanTheFile",
                               [](std::vector<char> b) {
                                   // Bytes 16 to 19 are the format chunk's size, which becomes
                                   // 4294967295, or -1 if taken as signed. The reader must neither
                                   // run past the end nor step backwards.
                                   b[16] = b[17] = b[18] = b[19] = char(0xFF);
                                   return b;
                               }}),
    testing_support::CaseName());

struct ClipCase {
    const char* name;
    // Makes the clip's file at the path; nothing for a missing one.
    void (*make)(TempFolder& folder, const std::string& path);
    const char* reason;
};

class UnreadableClipTest : public testing::TestWithParam<ClipCase> {};

// The file is made before the log capture and the clip after it, so the captured lines include
// what the constructor reports. The message must hold both the path and the specific reason.
TEST_P(UnreadableClipTest, IsNamedWithTheReason) {
    TempFolder folder;
    std::string path = folder.File("clip.wav");
    GetParam().make(folder, path);
    testing_support::LogCapture log;
    engine::AudioClip clip("clip", path);
    EXPECT_FALSE(clip.readable());
    EXPECT_TRUE(log.contains("cannot read a WAV header in " + path + ": " + GetParam().reason))
        << GetParam().reason;
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableClipTest,
    testing::Values(ClipCase{"Missing", [](TempFolder&, const std::string&) {},
                             "No such file or directory"},
                    ClipCase{"Empty", [](TempFolder&, const std::string& path) { Save(path, {}); },
                             "the file is empty"},
                    ClipCase{"CutShort",
                             [](TempFolder& folder, const std::string& path) {
                                 auto bytes = Bytes(WriteTone(folder, "t.wav", 0.5));
                                 // This ends 10 bytes into the format chunk's body, so the file is
                                 // neither missing nor empty and gets the general reason.
                                 bytes.resize(30);
                                 Save(path, bytes);
                             },
                             "it is no PCM WAV file, or it is cut short"},
                    ClipCase{"AFolder",
                             [](TempFolder&, const std::string& path) {
                                 // Linux lets a directory be opened for reading and fails only at
                                 // the read itself, so this reason is found later than that of a
                                 // missing file.
                                 std::filesystem::create_directory(path);
                             },
                             "Is a directory"}),
    testing_support::CaseName());

TEST(WavHeaderTest, MissingFileGivesNothing) {
    TempFolder folder;
    EXPECT_FALSE(AudioWavHeader::Read(folder.File("absent.wav")));
}

TEST(AudioClipTest, KnowsItsLengthWhenMade) {
    TempFolder folder;
    engine::AudioClip clip("beep", WriteTone(folder, "beep.wav", 0.75));
    EXPECT_EQ(clip.name(), "beep");
    EXPECT_TRUE(clip.readable());
    EXPECT_NEAR(clip.length(), 0.75, 1e-6);
}

// The constructor and the first `OnLoad` both fail to read the file, yet only one warning is
// logged. The failure is not final: `OnLoad` tries again, so a file written in the meantime makes
// the same clip readable.
TEST(AudioClipTest, UnreadableFileIsReportedOnceAndPickedUpWhenItsSceneLoads) {
    TempFolder folder;
    testing_support::LogCapture log;
    engine::AudioClip clip("late", folder.File("late.wav"));
    EXPECT_FALSE(clip.readable());
    EXPECT_EQ(clip.length(), 0);
    clip.OnLoad();
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1);
    WriteTone(folder, "late.wav", 0.25);
    clip.OnLoad();
    EXPECT_TRUE(clip.readable());
    EXPECT_NEAR(clip.length(), 0.25, 1e-6);
}

}  // namespace
