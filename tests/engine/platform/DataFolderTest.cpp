/*
 * These tests check how the program finds its data folder, either from a folder chosen by the user
 * or by climbing from the program's own location until a `share/lastline` folder turns up. Each
 * builds a small tree in a scratch folder and hands `DataFolder::Find` a program path inside it,
 * with the chosen folder or nullptr as the second argument. The result holds either a path or a
 * description of the problem. The last test uses `Current` and so depends on the real build folder
 * instead.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/TempFolder.h"
#include "support/CaseName.h"

namespace {

namespace fs = std::filesystem;

// All the paths are relative to the scratch folder. The program itself is never created, so the
// search may use its path only as a place to start.
struct LayoutCase {
    const char* name;
    // Folders made under a scratch folder, and where the program lies in it.
    std::vector<const char*> folders;
    const char* program;
    // The data folder it finds, or nullptr for none.
    const char* expected;
};

class DataFolderLayoutTest : public testing::TestWithParam<LayoutCase> {
protected:
    platform_test::TempFolder root;
};

// In the Installed case the search starts in `usr/bin`, finds no `share/lastline` there, goes up
// to `usr` and stops at `usr/share/lastline`. TheNearestWins has a second match at the root, which
// must not be reached because `opt/share/lastline` comes first on the way up.
TEST_P(DataFolderLayoutTest, IsTheNearestShareLastlineAboveTheProgram) {
    const LayoutCase& c = GetParam();
    for (const char* folder : c.folders) {
        fs::create_directories(root.path() / folder);
    }
    engine::DataFolder found = engine::DataFolder::Find(root.path() / c.program, nullptr);
    if (c.expected == nullptr) {
        EXPECT_FALSE(found.found()) << found.path();
        // The message has to name the environment variable, as that is how the user can point the
        // program at the data.
        EXPECT_NE(found.problem().find("LASTLINE_DATA_DIR"), std::string::npos) << found.problem();
        return;
    }
    ASSERT_TRUE(found.found()) << found.problem();
    EXPECT_EQ(found.path(), root.path() / c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderLayoutTest,
    testing::Values(LayoutCase{"Installed",
                               {"usr/bin", "usr/share/lastline"},
                               "usr/bin/lastline",
                               "usr/share/lastline"},
                    LayoutCase{"MovedPrefix",
                               {"games/old-copy/bin", "games/old-copy/share/lastline"},
                               "games/old-copy/bin/lastline",
                               "games/old-copy/share/lastline"},
                    LayoutCase{"BuildFolder",
                               {"build/share/lastline"},
                               "build/lastline",
                               "build/share/lastline"},
                    LayoutCase{"TestProgramDeepInTheBuild",
                               {"build/share/lastline", "build/tests/engine/platform"},
                               "build/tests/engine/platform/test_engine_platform",
                               "build/share/lastline"},
                    LayoutCase{"TheNearestWins",
                               {"share/lastline", "opt/share/lastline", "opt/bin"},
                               "opt/bin/lastline",
                               "opt/share/lastline"},
                    LayoutCase{"NoDataAnywhere", {"usr/bin"}, "usr/bin/lastline", nullptr}),
    testing_support::CaseName());

// The file `usr/share/lastline` is nearer to the program than the real folder. Checking only that
// the path exists would stop there; the search must see that it is no folder and climb one level
// more.
TEST(DataFolder, AFileNamedLikeTheFolderIsPassedOver) {
    platform_test::TempFolder root;
    fs::create_directories(root.path() / "usr/bin");
    fs::create_directories(root.path() / "share/lastline");
    // An output stream does not create missing parent folders, so this one has to exist before the
    // file is written.
    fs::create_directories(root.path() / "usr/share");
    std::ofstream(root.path() / "usr/share/lastline") << "not a folder";
    engine::DataFolder found = engine::DataFolder::Find(root.path() / "usr/bin/lastline", nullptr);
    EXPECT_EQ(found.path(), root.path() / "share/lastline");
}

// The chosen folder is taken as it stands, with no `share/lastline` added to it, although the
// search would have found a folder right beside the program.
TEST(DataFolder, AChosenFolderComesBeforeTheSearch) {
    platform_test::TempFolder root;
    fs::create_directories(root.path() / "share/lastline");
    fs::create_directories(root.path() / "mine");
    std::string mine = (root.path() / "mine").string();
    engine::DataFolder found = engine::DataFolder::Find(root.path() / "lastline", mine.c_str());
    ASSERT_TRUE(found.found());
    EXPECT_EQ(found.path(), mine);
    EXPECT_EQ(found.File("waves/waves.txt"), (root.path() / "mine/waves/waves.txt").string());
}

// The `share/lastline` beside the program would be found by the search, so this fails if a wrong
// choice quietly falls back to it. The problem text must hold the missing path.
TEST(DataFolder, AChosenFolderThatIsNotThereIsNamedAndNotSearchedPast) {
    platform_test::TempFolder root;
    fs::create_directories(root.path() / "share/lastline");
    std::string missing = (root.path() / "missing").string();
    engine::DataFolder found = engine::DataFolder::Find(root.path() / "lastline", missing.c_str());
    EXPECT_FALSE(found.found());
    EXPECT_NE(found.problem().find(missing), std::string::npos) << found.problem();
}

// The test programs lie in the build folder too, and find the data the build laid out there.
TEST(DataFolder, ThisTestProgramFindsTheBuildsData) {
    const engine::DataFolder& current = engine::DataFolder::Current();
    ASSERT_TRUE(current.found()) << current.problem();
    EXPECT_TRUE(fs::is_regular_file(current.File("waves/waves.txt")));
    EXPECT_TRUE(fs::is_directory(current.File("audio")));
}

}  // namespace
