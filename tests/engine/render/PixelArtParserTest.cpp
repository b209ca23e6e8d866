/*
 * Checks how text is turned into pixel pictures, first through PixelArtParser on strings, then
 * through PixelArtLibrary on a folder of files. The parser tests compare single pixels, sizes and
 * exact error texts; bad input must cost only the faulty line, row or frame. The library tests
 * write files into a folder of their own, load it, and look at the number loaded, the pictures
 * found by file name and the log.
 */
#include "engine/render/PixelArtParser.h"

#include <gtest/gtest.h>

#include <random>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/PixelArtLibrary.h"
#include "support/EngineFixture.h"

namespace {

using engine::PixelArt;
using engine::PixelArtParser;
using Rgba = PixelArt::Rgba;

// Six hex digits give an opaque colour and eight add the alpha, so 80 becomes 128. A dot is a
// clear pixel and needs no palette line. Comment lines and blank lines add no rows.
constexpr const char* kGood = R"(// a small test picture
A = ff0000
B = 00ff0080

.AB.
ABBA
)";

TEST(PixelArtParser, ReadsPaletteAndRows) {
    auto result = PixelArtParser::Parse(kGood, "tiny");
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    const PixelArt& art = result.art;
    EXPECT_EQ(art.name, "tiny");
    EXPECT_EQ(art.width, 4);
    EXPECT_EQ(art.height, 2);
    // The column comes first, then the row counted from the top.
    EXPECT_EQ(art.at(0, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(art.at(1, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(art.at(2, 0), (Rgba{0, 255, 0, 128}));
    EXPECT_EQ(art.at(0, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(art.at(3, 1), (Rgba{255, 0, 0, 255}));
}

TEST(PixelArtParser, AcceptsWindowsLineEndingsAndIndentation) {
    auto result = PixelArtParser::Parse("  A = 0000ff\r\n  AA\r\n  A.\r\n", "crlf");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.art.width, 2);
    EXPECT_EQ(result.art.at(1, 1), (Rgba{}));
}

TEST(PixelArtParser, ReadsTheFramesOfAnAnimatedPicture) {
    // Breaks stand before the first frame and after the last, yet two frames come out: a break
    // without rows next to it adds no empty frame. Four dashes break just as three do.
    constexpr const char* kBlink = R"(A = ff0000
B = 0000ff
---
AB
BA
---
BB
.B
----
)";
    auto result = PixelArtParser::Parse(kBlink, "blink");
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    const PixelArt& art = result.art;
    EXPECT_EQ(art.width, 2);
    EXPECT_EQ(art.height, 2);
    ASSERT_EQ(art.frames(), 2);
    EXPECT_EQ(art.at(0, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(art.at(1, 0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(art.at(0, 0, 1), (Rgba{0, 0, 255, 255}));
    // The third argument is the frame: this is the dot that opens the second row of frame 1.
    EXPECT_EQ(art.at(0, 1, 1), (Rgba{}));
}

TEST(PixelArtParser, APictureWithoutBreaksHasOneFrame) {
    EXPECT_EQ(PixelArtParser::Parse(kGood, "tiny").art.frames(), 1);
}

// The expected error is the whole text: the name given to Parse, a line number counted from 1, and
// the fault.
struct BadCase {
    const char* name;
    const char* text;
    const char* error;
    // Of each frame kept.
    int goodRows;
    int goodFrames = 1;
};

class PixelArtBadLines : public testing::TestWithParam<BadCase> {};

TEST_P(PixelArtBadLines, ReportsTheLineAndKeepsTheGoodRows) {
    const auto& c = GetParam();
    auto result = PixelArtParser::Parse(c.text, "bad");
    EXPECT_FALSE(result.ok());
    // Stops the test if the list is empty, as the next line indexes it.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], c.error);
    EXPECT_EQ(result.art.height, c.goodRows);
    EXPECT_EQ(result.art.frames(), c.goodFrames);
    // Pixels of rejected rows and frames must not stay in the buffer: "ragged" keeps 3 x 2 x 1 =
    // 6.
    EXPECT_EQ(result.art.pixels.size(),
              static_cast<std::size_t>(result.art.width * c.goodRows * c.goodFrames));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelArtBadLines,
    testing::Values(
        BadCase{"unknown", "A = ffffff\nAA\nAQ\n", "bad:3: unknown colour 'Q'", 1},
        BadCase{"ragged", "A = ffffff\nAAA\nAA\nAAA\n", "bad:3: row of 2 pixels, expected 3", 2},
        BadCase{"hex", "A = fffff\nB = 000000\nBB\n", "bad:1: bad palette line 'A = fffff'", 1},
        BadCase{"not hex", "A = gg0000\nB = 000000\nBB\n", "bad:1: bad palette line 'A = gg0000'",
                1},
        BadCase{"long key", "AB = ff0000\nC = 000000\nCC\n",
                "bad:1: bad palette line 'AB = ff0000'", 1},
        BadCase{"dot key", ". = ff0000\nC = 000000\nCC\n", "bad:1: bad palette line '. = ff0000'",
                1},
        BadCase{"dash key", "- = ff0000\nC = 000000\nCC\n", "bad:1: bad palette line '- = ff0000'",
                1},
        BadCase{"short frame", "A = ffffff\nAA\nAA\n---\nAA\n---\nAA\nAA\n",
                "bad:5: frame of height 1, expected 2", 2, 2},
        BadCase{"tall frame", "A = ffffff\nAA\n---\nAA\nAA\n",
                "bad:4: frame of height 2, expected 1", 1},
        BadCase{"no rows", "// nothing\nA = ff0000\n", "bad:2: no rows of pixels", 0, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest allows only letters, digits and underscores in the names of parameterised
        // tests.
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

class PixelArtLibraryTest : public testing_support::EngineFixture {
protected:
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads the folder.
        std::ofstream(folder / name) << text;
    }
    void SetUp() override {
        // A run that was cut short may have left its files behind, and these would change the
        // number loaded.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // One folder per test, as the tests may run side by side.
    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) /
        (std::string("pixel-art-") + testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(PixelArtLibraryTest, LoadsEveryPictureAndLogsBadLines) {
    Write("ship.txt", kGood);
    Write("broken.txt", "A = ff0000\nAZ\nAA\n");
    Write("empty.txt", "// no picture here\n");
    // Only the .txt ending is taken for a picture, so this one is passed over although its content
    // looks like a row.
    Write("notes.md", "AA\n");
    engine::PixelArtLibrary library;
    EXPECT_EQ(library.LoadFolder(folder.string()), 2);
    ASSERT_NE(library.Find("ship"), nullptr);
    EXPECT_EQ(library.Find("ship")->width, 4);
    ASSERT_NE(library.Find("broken"), nullptr);
    EXPECT_EQ(library.Find("broken")->height, 1);
    EXPECT_EQ(library.Find("empty"), nullptr);
    EXPECT_EQ(library.Find("notes"), nullptr);
    EXPECT_TRUE(log.contains((folder / "broken.txt").string() + ":2: unknown colour 'Z'"));
    EXPECT_TRUE(log.contains((folder / "empty.txt").string() + ":1: no rows of pixels"));
}

// Files damaged on the disk: each is named with what is wrong, the good pictures still load,
// and a file of noise does not flood the log.
TEST_F(PixelArtLibraryTest, DamagedFilesAreNamedAndTheRestLoad) {
    Write("ship.txt", kGood);
    Write("cut.txt", "A = ff0000\nAA\nAA\n---\nAA\n");
    std::string noise;
    // With a fixed seed, mt19937 gives the same numbers on every platform, so the noise does not
    // change from run to run.
    std::mt19937 random(8);
    for (int i = 0; i < 4000; ++i) {
        noise += static_cast<char>(random() % 256);
    }
    Write("noise.txt", noise);
    // A directory with the ending of a picture cannot be read as a file, which brings up the read
    // error expected below.
    std::filesystem::create_directory(folder / "folder.txt");
    engine::PixelArtLibrary library;
    EXPECT_EQ(library.LoadFolder(folder.string()), 2);
    EXPECT_NE(library.Find("ship"), nullptr);
    ASSERT_NE(library.Find("cut"), nullptr);
    EXPECT_EQ(library.Find("cut")->pixels.size(), 4u) << "the cut frame is left out";
    EXPECT_TRUE(log.contains((folder / "cut.txt").string() + ":5: frame of height 1, expected 2"));
    EXPECT_TRUE(log.contains((folder / "noise.txt").string() + ":"));
    EXPECT_TRUE(log.contains("more faults left out"));
    EXPECT_LE(log.count(engine::LogKind::Error), 10);
    EXPECT_TRUE(log.contains("cannot read the pixel art " + (folder / "folder.txt").string() +
                             ": Is a directory"));
}

TEST_F(PixelArtLibraryTest, AMissingFolderIsAnError) {
    engine::PixelArtLibrary library;
    EXPECT_EQ(library.LoadFolder((folder / "absent").string()), 0);
    EXPECT_EQ(log.count(engine::LogKind::Error), 1);
}

}  // namespace
