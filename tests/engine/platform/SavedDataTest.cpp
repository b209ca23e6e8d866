/*
 * Checks how the saved database copes with damaged files, folders it cannot use, read-only files
 * and changes that fail half way. The tests prepare a file or folder, open it through
 * SavedData::Open, and compare the path it reports, the bytes on disk and the log. Open gives a
 * usable store in each case: a fresh file beside the damaged one, or a database in memory that
 * lasts only for the run. Each trouble has to be logged exactly once, so LogCapture is made after
 * the preparation and before the opening under test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/platform/local/SavedData.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::LocalPreferences;
using engine::SavedData;
using testing_support::LogCapture;

// Binary mode keeps the bytes as they are, which the comparisons rely on. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be opened right after.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(std::size_t count) {
    // The seed is fixed, so the noise is the same in each run, and a shorter noise is the
    // beginning of a longer one.
    std::mt19937 random(17);
    std::string bytes(count, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(random());
    }
    return bytes;
}

// A database whose pages after the first were overwritten: it opens, but fails its check.
std::string DamagedPages(const platform_test::TempFolder& folder) {
    std::string path = folder.File("pages.db");
    {
        auto data = SavedData::Open(path);
        LocalPreferences preferences(data);
        // Enough rows to make the file grow beyond its first page. The block then closes the
        // database before its bytes are read.
        for (int i = 0; i < 400; ++i) {
            preferences.SetInt("key number " + std::to_string(i), i);
        }
        preferences.Save();
    }
    std::string bytes = ReadAll(path);
    // SQLite's default page is 4096 bytes, and the first holds the file header, which stays whole.
    // The file must be larger than that, or the unsigned subtraction would wrap round.
    std::string noise = RandomBytes(bytes.size() - 4096);
    // Replaces as many bytes as it removes, so the file keeps its length.
    bytes.replace(4096, noise.size(), noise);
    WriteAll(path, bytes);
    return path;
}

// Files in the folder whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

struct Damage {
    // Makes the damaged file in the given folder and returns its path. A plain function pointer
    // takes both DamagedPages and a lambda without captures.
    const char* name;
    std::string (*make)(const platform_test::TempFolder&);
};

class DamagedDatabaseTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDatabaseTest, IsSetAsideUntouchedAndAFreshOneIsMade) {
    platform_test::TempFolder folder;
    std::string path = GetParam().make(folder);
    // Read before Open touches the file, to prove later that the copy set aside is the same byte
    // for byte.
    std::string original = ReadAll(path);
    LogCapture log;
    auto data = SavedData::Open(path);

    EXPECT_EQ(data->path(), path);
    ASSERT_FALSE(data->setAsidePath().empty());
    EXPECT_EQ(ReadAll(data->setAsidePath()), original);
    // Each kind of damage uses its own file name, so one of the two counts is 0 and the sum must
    // be 1.
    EXPECT_EQ(FilesStartingWith(folder.path(), "pages.db.damaged-").size() +
                  FilesStartingWith(folder.path(), "noise.db.damaged-").size(),
              1u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(data->setAsidePath()), std::string::npos);
    EXPECT_TRUE(data->IntegrityOk());
    {
        LocalPreferences preferences(data);
        preferences.SetInt("Music", 1);
        preferences.Save();
    }
    // Opens the fresh file a second time. The value is there and the log has not grown, so the new
    // database passes as undamaged.
    EXPECT_EQ(LocalPreferences(SavedData::Open(path)).GetInt("Music"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedDatabaseTest,
                         ::testing::Values(Damage{"RandomBytes",
                                                  [](const platform_test::TempFolder& folder) {
                                                      std::string path = folder.File("noise.db");
                                                      // Noise from the first byte on, so even the SQLite
                                                      // header is missing, unlike in the other case.
                                                      WriteAll(path, RandomBytes(20000));
                                                      return path;
                                                  }},
                                           Damage{"OverwrittenPages", DamagedPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedDataTest, TwoDamagedDatabasesInOneSecondAreBothKept) {
    platform_test::TempFolder folder;
    std::string path = folder.File("noise.db");
    LogCapture log;
    WriteAll(path, RandomBytes(5000));
    std::string first = SavedData::Open(path)->setAsidePath();
    // Overwrites the fresh database that the first opening left at this path, so the second
    // opening meets damage again.
    WriteAll(path, RandomBytes(6000));
    std::string second = SavedData::Open(path)->setAsidePath();
    EXPECT_NE(first, second);
    // The two sizes tell the files apart and show that the second did not replace the first.
    EXPECT_EQ(ReadAll(first).size(), 5000u);
    EXPECT_EQ(ReadAll(second).size(), 6000u);
}

// Folders that cannot hold the database: the game keeps its data in memory for the run.
class UnusableFolderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(UnusableFolderTest, KeepsTheDataInMemoryAndSaysSoOnce) {
    platform_test::TempFolder folder;
    WriteAll(folder.File("a-file"), "not a folder");
    std::string where = GetParam();
    // Three ways to fail: the parent folders do not exist, a parent is an ordinary file, or the
    // folder belongs to the kernel's proc file system, where no such file can be made.
    std::string path = where == "missing"  ? folder.File("no/such/folder/saved.db")
                       : where == "a file" ? folder.File("a-file/saved.db")
                                           : "/proc/lastline-saved.db";
    LogCapture log;
    auto data = SavedData::Open(path);
    EXPECT_EQ(data->path(), SavedData::kInMemory);
    LocalPreferences preferences(data);
    preferences.SetInt("Sound", 1);
    preferences.Save();
    // The store still works for this run, though nothing reaches the disk.
    EXPECT_EQ(preferences.GetInt("Sound"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("in memory"));
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableFolderTest,
                         ::testing::Values("missing", "a file", "a system folder"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "a file" becomes "a_file".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Permissions do not stop the superuser, who runs these tests on some machines.
TEST(SavedDataTest, AReadOnlyDatabaseKeepsThisRunsValuesAndSaysOnceThatTheyWillNotLast) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes through permissions";
    }
    platform_test::TempFolder folder;
    std::string path = folder.File("saved.db");
    // Makes the database while the folder can still be written.
    LocalPreferences(SavedData::Open(path)).Save();
    fs::permissions(path, fs::perms::owner_read);
    // SQLite puts its journal beside the database, so the folder is closed to writing as well. The
    // execute bit stays, since without it the file could not be reached at all.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    {
        LocalPreferences preferences(SavedData::Open(path));
        preferences.SetInt("Music", 1);
        preferences.Save();
        preferences.SetInt("Sound", 1);
        // The second failed Save must not add a second line to the log.
        preferences.Save();
        EXPECT_EQ(preferences.GetInt("Music"), 1);
    }
    EXPECT_EQ(log.lines().size(), 1u);
    // Gives back the right to write, without which the files in the folder could not be deleted.
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST(SavedDataTest, AFailedWriteKeepsNoneOfItsChange) {
    auto data = SavedData::Open(SavedData::kInMemory);
    data->Write("making a table", [](SavedData& db) { db.Execute("CREATE TABLE t (v INTEGER)"); });
    LogCapture log;
    // The first insert succeeds and the second names a table that does not exist. Write has to
    // undo the first, return false and log one line, so the count below is 0 and not 1.
    bool written = data->Write("a change that fails half way", [](SavedData& db) {
        db.Execute("INSERT INTO t VALUES (1)");
        db.Execute("INSERT INTO no_such_table VALUES (2)");
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(log.lines().size(), 1u);
    // Uses the same object as the writes, because a database in memory is gone once its connection
    // closes.
    data->Read("counting", [](SavedData& db) {
        auto count = db.Prepare("SELECT COUNT(*) FROM t");
        count.Step();
        EXPECT_EQ(count.Int(0), 0);
    });
}

}  // namespace
