/*
 * These tests check that the first font file that exists is picked from a text list of paths. The
 * fixture writes `fonts.txt` and dummy font files into a scratch folder, and `Choose` runs the
 * lookup on them while the log is captured. Failure shows as an empty path plus a logged error.
 */
#include "engine/platform/FontList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/TempFolder.h"
#include "support/LogCapture.h"

namespace {

class FontListTest : public testing::Test {
protected:
    void List(const std::string& text) const { std::ofstream(folder.File("fonts.txt")) << text; }
    void Font(const std::string& name) const { std::ofstream(folder.File(name)) << "glyphs"; }
    std::string Choose() const { return engine::FontList::FirstPresent(folder.File("fonts.txt")); }

    platform_test::TempFolder folder;
    testing_support::LogCapture log;
};

// The list also has a missing absolute path, a blank line and a line ending in "\r\n". If the
// carriage return stayed on the path, `second.ttf` would not be found and `third.ttf` would be
// chosen.
TEST_F(FontListTest, TheFirstFileThatExistsIsChosenAndCommentsAreSkipped) {
    Font("second.ttf");
    Font("third.ttf");
    List("# the best first\n/no/such/font.ttf\n\n" + folder.File("second.ttf") + "\r\n" +
         folder.File("third.ttf") + "\n");
    EXPECT_EQ(Choose(), folder.File("second.ttf"));
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

TEST_F(FontListTest, ARelativePathIsInTheListsFolder) {
    Font("ours.ttf");
    List("ours.ttf\n");
    EXPECT_EQ(Choose(), folder.File("ours.ttf"));
}

// Both entries are missing, but there is one error for the whole list and not one for each entry.
TEST_F(FontListTest, NoFontOnTheSystemIsAnErrorAndNoChoice) {
    List("/no/such/font.ttf\nmissing.ttf\n");
    EXPECT_EQ(Choose(), "");
    EXPECT_EQ(log.count(engine::LogKind::Error), 1);
}

TEST_F(FontListTest, AMissingListIsAnErrorAndNoChoice) {
    EXPECT_EQ(Choose(), "");
    EXPECT_TRUE(log.contains("fonts.txt"));
}

}  // namespace
