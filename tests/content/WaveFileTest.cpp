#include "content/WaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/Tuning.h"
#include "game/Core/WavePattern.h"
#include "support/EngineFixture.h"

namespace {

TEST(WaveFile, EveryShippedWaveFillsTheGridWithKnownKinds) {
    auto patterns = content::ReadWavePatterns(content::AssetPath("waves/waves.txt"));
    ASSERT_GE(patterns.size(), 5u);
    std::set<int> kindsUsed;
    for (const std::string& text : patterns) {
        auto parsed = Core::WavePattern::Parse(text);
        ASSERT_FALSE(parsed.badToken) << text;
        ASSERT_EQ(parsed.tokens.size(), static_cast<std::size_t>(content::tuning::kColumns))
            << text;
        for (int kind : parsed.tokens) {
            EXPECT_GE(kind, 0) << text;
            EXPECT_LT(kind, 3) << text;
            kindsUsed.insert(kind);
        }
    }
    EXPECT_EQ(kindsUsed.size(), 3u);
}

// A pattern file of the test's own, named after the test so that parallel tests never share one.
class WaveFileFixture : public ::testing::Test {
protected:
    ~WaveFileFixture() override { std::filesystem::remove(path); }

    std::string Write(const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    static std::vector<std::vector<int>> Tokens(const std::vector<std::string>& patterns) {
        std::vector<std::vector<int>> tokens;
        for (const std::string& text : patterns) {
            tokens.push_back(Core::WavePattern::Parse(text).tokens);
        }
        return tokens;
    }

    static std::filesystem::path OwnPath() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return std::filesystem::temp_directory_path() / ("lastline-waves-" + name + ".txt");
    }

    std::filesystem::path path = OwnPath();
    testing_support::LogCapture log;
};

struct EncodingCase {
    std::string name;
    std::string bytes;
};
void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class WaveFileEncodingTest : public WaveFileFixture,
                             public ::testing::WithParamInterface<EncodingCase> {};

// Editors and spreadsheets add these; the patterns stay the same.
TEST_P(WaveFileEncodingTest, ReadsTheSamePatterns) {
    std::vector<std::string> patterns = content::ReadWavePatterns(Write(GetParam().bytes));

    EXPECT_EQ(Tokens(patterns), (std::vector<std::vector<int>>{{0, 1, 2}, {2, 1, 0}}));
    for (const std::string& text : patterns) {
        EXPECT_EQ(text.find_first_of("\r\t\xA0\xBB"), std::string::npos) << text;
        EXPECT_NE(text.back(), ' ') << text;
    }
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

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

TEST_F(WaveFileFixture, NamesTheFileAndLineOfAPatternThatIsNotWholeNumbers) {
    std::string file = Write("0,1,2\n\n0,x,2\n");

    content::ReadWavePatterns(file);

    ASSERT_EQ(log.count(engine::LogKind::Error), 1);
    EXPECT_TRUE(log.contains(file + ":3:")) << log.lines().back().text;
    EXPECT_TRUE(log.contains("\"x\"")) << log.lines().back().text;
}

TEST_F(WaveFileFixture, ReportsAMissingFile) {
    EXPECT_TRUE(content::ReadWavePatterns(path.string()).empty());
    EXPECT_EQ(log.count(engine::LogKind::Error), 1);
}

}  // namespace
