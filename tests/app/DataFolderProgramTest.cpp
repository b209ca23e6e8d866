// The program finds its data from where it lies, or where LASTLINE_DATA_DIR says, and tells its
// version.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "app/Program.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::RunProgram;

// The fixed seed, the autopilot and the frame count of 600 keep this play the same in each test
// that uses it, so only the data folder differs.
const char* kShortGame = "--headless --scene 2 --seed 5 --autopilot --frames 600 --summary";

TEST(ProgramVersion, NamesTheGameItsVersionAndTheCommit) {
    auto run = RunProgram("--version");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch match;
    // regex_match has to cover the whole output, so a stray line or a missing newline at the end
    // fails as surely as a wrong word. The captures are the version and the commit.
    ASSERT_TRUE(std::regex_match(run.out, match,
                                 std::regex(R"(lastline \(Last Line\) (\S+)\ncommit (\S+)\n)")))
        << run.out;
    EXPECT_EQ(match[1], LASTLINE_VERSION);
    // The commit is 7 to 40 lowercase hex digits, or the word "unknown".
    EXPECT_TRUE(std::regex_match(match[2].str(), std::regex("[0-9a-f]{7,40}|unknown"))) << match[2];
}

class ProgramDataFolder : public testing::Test {
protected:
    // A copy of the build's data folder, the pictures and waves themselves rather than links.
    fs::path CopyOfTheData() const {
        // The target does not exist yet, and the recursive copy creates it. A test may then delete
        // files from it without harming the build's own data.
        fs::path copy = folder.path() / "data";
        fs::copy(engine::DataFolder::Current().path(), copy, fs::copy_options::recursive);
        return copy;
    }

    platform_test::TempFolder folder;
};

TEST_F(ProgramDataFolder, TheEnvironmentNamesTheFolderItReads) {
    fs::path data = CopyOfTheData();
    std::string chosen = "LASTLINE_DATA_DIR=" + data.string();
    auto played = RunProgram(kShortGame, chosen);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(testing_support::JsonNumber(played.out, "errors"), 0) << played.err;

    // Only the copy loses the file, so an error that holds the copy's full path shows the program
    // read the chosen folder and not the build's.
    fs::remove(data / "waves/waves.txt");
    auto withoutWaves = RunProgram(kShortGame, chosen);
    EXPECT_NE(withoutWaves.err.find((data / "waves/waves.txt").string()), std::string::npos)
        << withoutWaves.err;
}

TEST_F(ProgramDataFolder, AChosenFolderThatIsNotThereStopsTheGameWithItsName) {
    std::string missing = (folder.path() / "missing").string();
    auto run = RunProgram(kShortGame, "LASTLINE_DATA_DIR=" + missing);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
}

TEST_F(ProgramDataFolder, AProgramWithNoDataAboveItSaysHowToGiveItSome) {
    // The binary is copied into a temporary folder with no data folder laid beside it or above it
    // there.
    fs::path alone = folder.path() / "bin/lastline";
    fs::create_directories(alone.parent_path());
    fs::copy_file(LASTLINE_BINARY, alone);
    // The second argument is a command prefix here, not an assignment: it unsets the variable, so
    // a value inherited from the caller cannot supply the data. The third runs the copied binary.
    auto run = RunProgram(kShortGame, "env -u LASTLINE_DATA_DIR", alone.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot find its data"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("LASTLINE_DATA_DIR"), std::string::npos) << run.err;
}

}  // namespace
