/*
 * Checks how the text of a wave file becomes a list of patterns, both for the shipped file and for
 * small files written by the tests. Each test of the second kind writes exact bytes into a
 * temporary folder, reads them back with a number of columns and a number of alien kinds, and
 * looks at two results: the patterns kept and the errors logged. A line that makes no wave costs
 * an error but not the rest of the file, while a file that can't be opened gives no list at all.
 */
#include "content/WaveFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/platform/TempFolder.h"
#include "game/Core/WavePattern.h"
#include "support/LogCapture.h"

namespace {

TEST(WaveFile, EveryShippedLineIsAWaveAndEveryKindIsUsed) {
    testing_support::LogCapture log;
    std::string path = content::AssetPath("waves/waves.txt");
    // The number of alien templates is the limit for the tokens, so a valid token runs from 0 to
    // kinds - 1. The set below can reach this size only if each kind appears in some pattern.
    int kinds = static_cast<int>(content::Templates::Get().aliens.size());
    auto patterns = content::ReadWavePatterns(path, content::tuning::kColumns, kinds);
    ASSERT_TRUE(patterns);
    EXPECT_GE(patterns->size(), 5u);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0) << "a shipped line was left out";
    std::set<int> kindsUsed;
    for (const std::string& text : *patterns) {
        for (int kind : Core::WavePattern::Parse(text).tokens) {
            kindsUsed.insert(kind);
        }
    }
    EXPECT_EQ(kindsUsed.size(), static_cast<std::size_t>(kinds));
}

// The folder and the log capture are members, so each test gets its own file and starts counting
// errors from zero.
class WaveFileFixture : public ::testing::Test {
protected:
    // A pattern file holding `bytes` as written.
    std::string Write(const std::string& bytes) {
        std::string path = folder.File("waves.txt");
        // Binary mode keeps "\r\n" and the other bytes as they are on every platform. The unnamed
        // stream closes at the end of this statement, so the bytes are on disk before a test reads
        // the file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Comparing parsed tokens leaves spaces inside a pattern out of the comparison.
    static std::vector<std::vector<int>> Tokens(const std::vector<std::string>& patterns) {
        std::vector<std::vector<int>> tokens;
        for (const std::string& text : patterns) {
            tokens.push_back(Core::WavePattern::Parse(text).tokens);
        }
        return tokens;
    }

    platform_test::TempFolder folder;
    testing_support::LogCapture log;
};

struct EncodingCase {
    std::string name;
    std::string bytes;
};
// GoogleTest calls this to print a parameter, so a failure shows the case's name and not its raw
// bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class WaveFileEncodingTest : public WaveFileFixture,
                             public ::testing::WithParamInterface<EncodingCase> {};

// Editors and spreadsheets add these; the patterns stay the same.
TEST_P(WaveFileEncodingTest, ReadsTheSamePatterns) {
    std::vector<std::string> patterns =
        content::ReadWavePatterns(Write(GetParam().bytes), 3, 3).value();

    EXPECT_EQ(Tokens(patterns), (std::vector<std::vector<int>>{{0, 1, 2}, {2, 1, 0}}));
    for (const std::string& text : patterns) {
        // The byte A0 ends a UTF-8 non-breaking space and BB is the middle byte of the byte order
        // mark, so finding either would mean a piece of one was left in the text.
        EXPECT_EQ(text.find_first_of("\r\t\xA0\xBB"), std::string::npos) << text;
        EXPECT_NE(text.back(), ' ') << text;
    }
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

// The literals are split after a hex escape because the escape takes in every hex digit that
// follows: "\xBF0" would be read as one number too large for a char.
INSTANTIATE_TEST_SUITE_P(Cases, WaveFileEncodingTest,
                         ::testing::Values(EncodingCase{"Plain", "0,1,2\n2,1,0\n"},
                                           EncodingCase{"ByteOrderMark",
                                                        "\xEF\xBB\xBF"
                                                        "0,1,2\n2,1,0\n"},
                                           EncodingCase{"CrLf", "0,1,2\r\n2,1,0\r\n"},
                                           EncodingCase{"TrailingSpaces", "0,1,2   \n2,1,0\t \n"},
                                           EncodingCase{"NonBreakingSpaces",
                                                        "0,\xC2\xA0"
                                                        "1,2\xC2\xA0\n\xC2\xA0"
                                                        "2,1,0\n"},
                                           EncodingCase{"BlankLines",
                                                        "\n0,1,2\n  \r\n\xC2\xA0\n2,1,0"},
                                           EncodingCase{"AllAtOnce",
                                                        "\xEF\xBB\xBF"
                                                        "0,1,2 \xC2\xA0\r\n\r\n2,\xC2\xA0"
                                                        "1,0\t\r\n"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WaveFileFixture, LeavesOutEveryPatternThatMakesNoWaveAndNamesItsLine) {
    std::string file = Write("0,1,2\n\n0,x,2\n1,2\n0,3,1\n2,1,0,7\n");

    auto patterns = content::ReadWavePatterns(file, 3, 3);

    ASSERT_TRUE(patterns);
    EXPECT_EQ(*patterns, (std::vector<std::string>{"0,1,2", "2,1,0,7"}));
    ASSERT_EQ(log.count(engine::LogKind::Error), 3);
    for (const char* line : {":3: ", ":4: ", ":5: "}) {
        EXPECT_TRUE(log.contains(file + line)) << line;
    }
    EXPECT_TRUE(log.contains(R"(token "x" is not a whole number)"));
    EXPECT_TRUE(log.contains("2 tokens for 3 columns"));
    // Tokens are counted from 0, so token 1 of "0,3,1" is the 3, and with 3 kinds the highest
    // valid one is 2.
    EXPECT_TRUE(log.contains("token 1 (3) names no alien kind"));
}

// The file's bytes reach the terminal only escaped, and a runaway line only in part.
TEST_F(WaveFileFixture, QuotesTheFilesTextSafely) {
    // The line grows to 1000 characters, and the "x" added at its end makes it invalid, so that
    // the reader has to report it.
    std::string runaway;
    for (int i = 0; i < 500; ++i) {
        runaway += "0,";
    }
    std::string file = Write("0,\x1b[2J1,2\a\n\xff\xfe,1\n" + runaway + "x\n");

    content::ReadWavePatterns(file, 3, 3);

    ASSERT_EQ(log.count(engine::LogKind::Error), 3);
    for (const auto& line : log.lines()) {
        for (char c : line.text) {
            // A plain char may be signed, which would turn 0xFF into -1 and spoil the range check
            // and the printed number.
            auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << "byte " << int(byte) << " in " << line.text;
        }
        // The message may hold the path and 200 characters more, far less than the 1001 of the
        // runaway line.
        EXPECT_LT(line.text.size(), file.size() + 200) << line.text;
    }
    // The raw string looks for the backslash, the x and the two digits written out, not for the
    // escape character itself.
    EXPECT_TRUE(log.contains(R"(\x1b[2J1)"));
}

TEST_F(WaveFileFixture, AMissingFileGivesNothing) {
    // A missing file is told apart from a file without patterns: the result itself is empty, not a
    // list of length zero.
    EXPECT_FALSE(content::ReadWavePatterns(folder.File("missing.txt"), 3, 3));
}

}  // namespace
