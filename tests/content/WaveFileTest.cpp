#include "content/WaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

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

TEST(WaveFile, SkipsBlankLinesAndReportsAMissingFile) {
    auto path = std::filesystem::temp_directory_path() / "lastline-waves-test.txt";
    std::ofstream(path) << "0,1\n\n  \r\n2,2\r\n";
    EXPECT_EQ(content::ReadWavePatterns(path.string()), (std::vector<std::string>{"0,1", "2,2\r"}));
    std::filesystem::remove(path);

    testing_support::LogCapture log;
    EXPECT_TRUE(content::ReadWavePatterns(path.string()).empty());
    EXPECT_EQ(log.count(engine::LogKind::Error), 1);
}

}  // namespace
