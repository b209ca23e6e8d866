/*
 * Runs the whole program with bad arguments, files, folders and displays, and checks its exit code
 * and what it writes to standard error. The fixture first makes its input in a folder of its own:
 * random bytes, altered copies of a real replay and a truncated database. One parameterized test
 * walks a table of cases; the others look at set-aside databases, the scene list, window sizes and
 * permissions. Input the program refuses ends it with code 2, while damaged saved data or a cut
 * replay costs one line and the run still ends with 0.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "content/Scenes.h"
#include "content/ServiceCatalog.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/SavedData.h"
#include "engine/platform/replay/ReplayReader.h"
#include "engine/platform/replay/ReplayWriter.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

using testing_support::ReadAll;

// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before the caller goes on.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Noise(std::size_t size, unsigned seed) {
    // The standard fixes what mt19937 yields for a seed, so a size and seed give the same bytes on
    // each run and a failure can be repeated.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

// Lines of standard error other than the informative ones every run prints.
std::vector<std::string> Complaints(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        // ALSA's library writes its own lines to standard error, for instance on a machine without
        // a sound card; they would upset the counts of complaints below.
        if (!line.starts_with("info:") && !line.starts_with("ALSA lib")) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty: it would match at each position and the loop would
    // never end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// One row of the table: a command line and what the program must answer to it.
struct BadInput {
    const char* name;
    // {dir} stands for the test's folder, where the fixture made the files named below.
    const char* arguments;
    // 2 when the program refuses to start, 0 when it reports the trouble and plays on.
    int exitCode;
    // The one line said about it.
    const char* message;
};

// The files a user may hand the game, bad in every way the fixture knows.
class BadInputTest : public testing::TestWithParam<BadInput> {
protected:
    // Runs before each test and each row of the table, so all the files are made anew every time.
    // If an assertion in MakeReplays fails, it returns only from there, but GoogleTest then skips
    // the test's body.
    void SetUp() override {
        Write(File("random.llr"), Noise(3000, 1));
        Write(File("afile"), "in the way");
        fs::create_directories(File("random-db"));
        Write(File("random-db/lastline.db"), Noise(5000, 2));
        MakeReplays();
        MakeCutDatabase();
    }

    std::string File(const std::string& name) const { return folder.File(name); }
    std::string Dir() const { return folder.path().string(); }

    // A real game's replay, and copies of it from other games and cut short.
    void MakeReplays() {
        // The length matters: the ReplayCutShort case expects the cut to be reported inside frame
        // 600, which is where ten seconds of play end. Seed and autopilot let the game run without
        // a player.
        ASSERT_EQ(RunProgram("--headless --scene 2 --seed 4 --autopilot --seconds 10 --record " +
                             File("good.llr"))
                      .exitCode,
                  0);
        std::string good = ReadAll(File("good.llr"));
        auto read = engine::ReplayReader::Read(good);
        ASSERT_TRUE(read.ok()) << read.error;
        // Writes the same frames under a changed header, so that a refusal can only come from the
        // field the caller altered.
        auto rewritten = [&](auto change) {
            engine::ReplayHeader header = read.header;
            change(header);
            engine::ReplayWriter writer(header);
            for (const auto& frame : read.frames) {
                writer.Add(frame);
            }
            return writer.bytes();
        };
        // Flipping one bit gives a different hash whatever the real one is, so the case survives a
        // change of tuning.
        Write(File("other-tuning.llr"),
              rewritten([](engine::ReplayHeader& h) { h.tuningHash ^= 1; }));
        Write(File("other-version.llr"),
              rewritten([](engine::ReplayHeader& h) { h.gameVersion = "0.0.9"; }));
        std::string future = good;
        // The byte at offset 4 holds the format number, and the 9 put there is the number the
        // expected message quotes.
        future[4] = 9;
        Write(File("future.llr"), future);
        // A game that stopped mid-write: its last frame's record is cut.
        Write(File("cut.llr"), good.substr(0, good.size() - 1) + '\x7f');
    }

    // A database of a few games, then cut to a part of its pages.
    void MakeCutDatabase() {
        fs::create_directories(File("cut-db"));
        {
            // The inner block ends the services before the file is cut; an open database could
            // still write to it afterwards.
            engine::LocalGameServices services(engine::SavedData::Open(File("cut-db/lastline.db")),
                                               content::GameServiceCatalog());
            // These bytes are kept but not played here, so noise will do. At 20,000 bytes, even a
            // single one takes the file well past the 3000 it is cut to.
            services.KeepReplaysFrom([] { return Noise(20'000, 3); });
            for (int i = 0; i < 10; ++i) {
                // The scores rise from 0 to 900, so each game beats the ones before it.
                services.ReportScore(100 * i, content::GameServiceCatalog().leaderboards[0].id);
            }
        }
        // The start of the file survives, and with it SQLite's header. It is therefore still taken
        // for a database and found malformed, unlike the random bytes, which are reported as no
        // database at all. 3000 is not a multiple of any SQLite page size, so the cut falls inside
        // a page.
        fs::resize_file(File("cut-db/lastline.db"), 3000);
    }

    // GoogleTest builds a new fixture object for each test, so each has its own folder and a run
    // that renames or writes files there cannot disturb another.
    platform_test::TempFolder folder;
};

// The parameter exists only in this test. The TEST_F tests share the fixture for its files and
// must not call GetParam, which fails outside a parameterized test.
TEST_P(BadInputTest, IsToldInOneLineWithTheRightExitCode) {
    auto run = RunProgram(Replace(GetParam().arguments, "{dir}", Dir()));
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    auto complaints = Complaints(run.err);
    // Fatal, because the next check reads the first line. More than one line is as wrong as none.
    ASSERT_EQ(complaints.size(), 1u) << run.err;
    // The message may be any part of the line, so a row can leave out what varies, such as a hash
    // or the end of a set-aside file's name.
    EXPECT_NE(complaints[0].find(Replace(GetParam().message, "{dir}", Dir())), std::string::npos)
        << complaints[0];
}

// A row's name becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores. The number rows sit at the edges of their ranges: 18446744073709551616 is 2^64,
// one more than a 64-bit unsigned seed can hold. A text in {dir} is filled in when the test runs,
// as the folder does not exist yet when the table is built.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    testing::Values(
        BadInput{"SecondsNotANumber", "--headless --seconds nan", 2,
                 "--seconds takes a number of seconds from 0.01 to 1000000, not 'nan'"},
        BadInput{"SecondsNegative", "--headless --seconds -5", 2,
                 "--seconds takes a number of seconds from 0.01 to 1000000, not '-5'"},
        BadInput{"SecondsInfinite", "--headless --seconds inf", 2, "not 'inf'"},
        BadInput{"SecondsTooMany", "--headless --seconds 1e9", 2, "not '1e9'"},
        BadInput{"SeedNegative", "--headless --seed -1", 2,
                 "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
        BadInput{"SeedOversized", "--headless --seed 18446744073709551616", 2,
                 "not '18446744073709551616'"},
        BadInput{"SeedEmpty", "--headless --seed ''", 2, "--seed takes a whole number"},
        BadInput{"SeedNotANumber", "--headless --seed 12ab", 2, "not '12ab'"},
        BadInput{"FramesZero", "--headless --frames 0", 2,
                 "--frames takes a whole number of frames from 1 to 100000000, not '0'"},
        BadInput{"WindowOfNothing", "--window 0x0", 2,
                 "--window 0x0 is smaller than the smallest window, 320x180"},
        BadInput{"WindowWithoutHeight", "--window 12x", 2,
                 "--window takes WxH, e.g. 1280x720, not '12x'"},
        BadInput{"PreferenceNotANumber", "--headless --pref Music=on", 2,
                 "--pref takes KEY=VALUE with a whole number, not 'Music=on'"},
        BadInput{"UnknownOption", "--headless --no-such-option", 2, "--no-such-option"},
        BadInput{"LogInAMissingFolder", "--headless --frames 2 --log {dir}/no/log.txt", 2,
                 "--log cannot write {dir}/no/log.txt: No such file or directory"},
        BadInput{"LogIsAFolder", "--headless --frames 2 --log {dir}", 2,
                 "--log cannot write {dir}: Is a directory"},
        BadInput{"RecordInAMissingFolder", "--headless --frames 2 --record {dir}/no/r.llr", 2,
                 "--record cannot write {dir}/no/r.llr: No such file or directory"},
        BadInput{"TraceInAMissingFolder", "--headless --frames 2 --trace-positions {dir}/no/t", 2,
                 "--trace-positions cannot write {dir}/no/t: No such file or directory"},
        BadInput{"ReplayMissing", "--headless --replay {dir}/missing.llr", 2,
                 "--replay cannot read {dir}/missing.llr: No such file or directory"},
        BadInput{"ReplayIsAFolder", "--headless --replay {dir}", 2,
                 "--replay cannot read {dir}: Is a directory"},
        BadInput{"ReplayOfRandomBytes", "--headless --replay {dir}/random.llr", 2,
                 "cannot play {dir}/random.llr: not a Last Line replay"},
        BadInput{"ReplayOfAFutureFormat", "--headless --replay {dir}/future.llr", 2,
                 "cannot play {dir}/future.llr: a replay of format 9; this game plays format 1"},
        BadInput{"ReplayOfOtherTuning", "--headless --replay {dir}/other-tuning.llr", 2,
                 "cannot play {dir}/other-tuning.llr: it was recorded by Last Line"},
        BadInput{"ReplayOfAnotherVersion", "--headless --replay {dir}/other-version.llr", 2,
                 "it was recorded by Last Line 0.0.9 with tuning"},
        BadInput{"ReplayCutShort", "--headless --replay {dir}/cut.llr", 0,
                 "warning: {dir}/cut.llr: the replay ends inside frame 600"},
        BadInput{"WatchWithNothingKept", "--headless --watch 3 --data-dir {dir}/data", 2,
                 "--watch 3: the leaderboard keeps no replay at that place"},
        BadInput{"WatchOutOfRange", "--headless --watch 11", 2, "--watch"},
        BadInput{"ReplayAndWatch", "--headless --watch 1 --replay {dir}/cut.llr", 2,
                 "--replay and --watch each play a replay: give one of them"},
        BadInput{"RecordAReplay", "--headless --replay {dir}/cut.llr --record {dir}/again.llr", 2,
                 "--record writes the replay of a new game, not of a replay played again"},
        BadInput{"DataFolderIsAFile", "--headless --frames 2 --data-dir {dir}/afile", 0,
                 "--data-dir {dir}/afile cannot hold the saved data (Not a directory): this run "
                 "keeps its data in memory"},
        BadInput{"DatabaseOfRandomBytes", "--headless --frames 2 --data-dir {dir}/random-db", 0,
                 "{dir}/random-db/lastline.db: file is not a database; set aside as "
                 "{dir}/random-db/lastline.db.damaged-"},
        BadInput{"DatabaseCutShort", "--headless --frames 2 --data-dir {dir}/cut-db", 0,
                 "{dir}/cut-db/lastline.db: database disk image is malformed; set aside as"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged database is set aside, never lost.
TEST_F(BadInputTest, ADamagedDatabaseIsKeptBesideTheNewOne) {
    // Read before the run, which moves the file away from this name.
    std::string noise = ReadAll(File("random-db/lastline.db"));
    ASSERT_EQ(RunProgram("--headless --frames 2 --data-dir " + File("random-db")).exitCode, 0);
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(File("random-db"))) {
        if (entry.path().filename().string().starts_with("lastline.db.damaged-")) {
            ++setAside;
            // The whole content is compared, so a copy that was shortened or partly repaired would
            // fail.
            EXPECT_EQ(ReadAll(entry.path().string()), noise);
        }
    }
    // Exactly one: none would mean the file was lost or renamed otherwise, and the loop alone
    // would pass without having compared anything.
    EXPECT_EQ(setAside, 1);
}

// --help offers the scenes there are, and --scene takes those only.
TEST_F(BadInputTest, TheScenesOfferedAreTheScenesThatExist) {
    std::string listing;
    for (const auto& [index, name] : content::SceneNames()) {
        // Gives index and name pairs joined by commas, with no comma before the first, in the
        // wording both messages below use.
        listing += (listing.empty() ? "" : ", ") + std::to_string(index) + " " + name;
    }
    auto help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Start in this scene (" + listing + ")"), std::string::npos)
        << help.out;
    // The range starts below zero, and SceneNames decides for each number which answer is right,
    // so the test follows when a scene is added.
    for (int scene = -1; scene <= 3; ++scene) {
        auto run = RunProgram("--headless --frames 2 --scene " + std::to_string(scene));
        if (content::SceneNames().count(scene) != 0) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
        } else {
            EXPECT_EQ(run.exitCode, 2);
            // Compared as a whole, line end included: a refused scene must print nothing else, not
            // even an informative line.
            EXPECT_EQ(run.err, "--scene takes one of the scenes " + listing + ", not '" +
                                   std::to_string(scene) + "'\n");
        }
    }
    // The quotes pass an empty value; without them the option would have no value at all, which is
    // another mistake.
    EXPECT_EQ(RunProgram("--headless --scene ''").exitCode, 2);
}

// The display of the suite (xvfb-run's) is 1280x720.
TEST_F(BadInputTest, AWindowLargerThanTheDisplayIsClampedAndSaidSo) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display; ./test runs the suite under xvfb-run";
    }
    // Under the sanitizers, the leak report of the display's libraries is not the game's word.
    const std::string quiet = "ASAN_OPTIONS=${ASAN_OPTIONS}:print_suppressions=0";
    // The last size is one pixel too wide and well within the height, so exceeding the display in
    // a single direction must be enough.
    for (const char* size : {"16384x16384", "99999x99999", "1281x400"}) {
        auto run = RunProgram(std::string("--frames 3 --window ") + size +
                                  testing_support::DataDirOption(folder.path() / "data"),
                              quiet);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        auto complaints = Complaints(run.err);
        ASSERT_EQ(complaints.size(), 1u) << run.err;
        // Position 0 means that the line has to begin with this text. The size the window opens at
        // is left out, as it depends on the display.
        EXPECT_EQ(complaints[0].find(std::string("--window ") + size +
                                     " is larger than the display: the window opens at "),
                  0u)
            << complaints[0];
    }
    // The smallest window allowed fits the display and must bring no complaint, which shows that
    // the line above is not printed for every window.
    auto fits = RunProgram(
        "--frames 3 --window 320x180" + testing_support::DataDirOption(folder.path() / "data"),
        quiet);
    EXPECT_EQ(fits.exitCode, 0) << fits.err;
    EXPECT_TRUE(Complaints(fits.err).empty()) << fits.err;
}

// SDL would fall back on a driver that draws nowhere: the game would run unseen.
TEST_F(BadInputTest, WithNoDisplayAtAllTheGameSaysToRunHeadless) {
    // The prefix takes the variables out of the program's environment only, so the tests that need
    // a display keep it.
    auto run = RunProgram("--frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 2);
    auto complaints = Complaints(run.err);
    ASSERT_FALSE(complaints.empty());
    // Only the last line is compared, so others may come before it, unlike in the tests that count
    // complaints.
    EXPECT_EQ(complaints.back(),
              "Last Line cannot open a window (there is no display to show it on): without a "
              "display, run it with --headless");
}

// Run as a user who may not write them, as root may write anything.
std::string AsAnotherUser() {
    // For an ordinary user the prefix is empty, as permission bits already bind them. Clearing the
    // groups keeps root's memberships from granting access.
    return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
}

TEST_F(BadInputTest, ADataFolderThatCannotBeWrittenKeepsTheRunInMemory) {
    // Mode 0555 lets the folder be entered and listed, but nothing can be created in it. The
    // test's folder gets 0755 so that the other user can reach what lies inside.
    fs::create_directories(File("locked"));
    ::chmod(File("locked").c_str(), 0555);
    ::chmod(Dir().c_str(), 0755);
    auto run = RunProgram("--headless --frames 2 --data-dir " + File("locked"), AsAnotherUser());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto complaints = Complaints(run.err);
    ASSERT_EQ(complaints.size(), 1u) << run.err;
    EXPECT_NE(complaints[0].find("--data-dir " + File("locked") +
                                 " cannot hold the saved data (Permission denied)"),
              std::string::npos)
        << complaints[0];
    // Giving up on the folder must leave no half-made file behind.
    EXPECT_TRUE(fs::is_empty(File("locked")));
}

TEST_F(BadInputTest, AReadOnlyDatabaseIsLeftAsItWasAndTheGamePlays) {
    fs::create_directories(File("ro"));
    // This run makes the database while it can still be written, and stores the 1 that the second
    // run tries to change.
    ASSERT_EQ(RunProgram("--headless --frames 2 --pref Music=1 --data-dir " + File("ro")).exitCode,
              0);
    std::string before = ReadAll(File("ro/lastline.db"));
    ::chmod(File("ro/lastline.db").c_str(), 0444);
    // As root, the folder and the file are handed to the user the game will run as. The folder
    // stays writable, so what stops the game is the file's own mode and not the folder's.
    if (::geteuid() == 0) {
        ::chown(File("ro").c_str(), 65534, 65534);
        ::chown(File("ro/lastline.db").c_str(), 65534, 65534);
    }
    ::chmod(Dir().c_str(), 0755);
    // The value differs from the stored one, so the run has something to write and meets the
    // refusal.
    auto run = RunProgram("--headless --frames 2 --pref Music=0 --summary --data-dir " + File("ro"),
                          AsAnotherUser());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto complaints = Complaints(run.err);
    ASSERT_EQ(complaints.size(), 1u) << run.err;
    EXPECT_NE(complaints[0].find("attempt to write a readonly database"), std::string::npos)
        << complaints[0];
    // Equal bytes under the old name show that the file was neither changed nor set aside as
    // damaged.
    EXPECT_EQ(ReadAll(File("ro/lastline.db")), before);
}

}  // namespace
