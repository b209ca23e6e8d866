/*
 * Checks how Quoted turns arbitrary bytes into printable, quoted text with a length limit. Each
 * case passes its text through one parameterized test with a limit of 12 and compares the result
 * exactly.
 */
#include "engine/core/Quoted.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct QuoteCase {
    std::string name;
    std::string text;
    std::string quoted;
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the raw
// bytes of its fields.
void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << c.name;
}

class QuotedTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTest, ShowsEveryByteSafely) {
    EXPECT_EQ(engine::Quoted(GetParam().text, 12), GetParam().quoted);
}

// The limit counts input bytes, not output: nine control and plain bytes grow past 12 characters
// uncut, while 15 bytes are cut to 12 with the dots after the closing quote. The literals are
// split so that an escape does not swallow the digit after it, and the NUL case passes its length
// of 3 because the text would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedTest,
    ::testing::Values(QuoteCase{"Plain", "0, 1, 2", R"("0, 1, 2")"},
                      QuoteCase{"Empty", "", R"("")"},
                      QuoteCase{"QuotesAndBackslashes", R"(a"b\c)", R"("a\"b\\c")"},
                      QuoteCase{"ControlBytes", "\x1b[2J\a\r\n\t\x7f",
                                R"("\x1b[2J\x07\x0d\x0a\x09\x7f")"},
                      QuoteCase{"OtherCharacters",
                                "1\xC2\xA0"
                                "2\xEF\xBB\xBF",
                                R"("1\xc2\xa02\xef\xbb\xbf")"},
                      QuoteCase{"NulByte",
                                std::string("0\0"
                                            "1",
                                            3),
                                R"("0\x001")"},
                      QuoteCase{"ExactlyAtTheLimit", "0,1,2,3,4,5,", R"("0,1,2,3,4,5,")"},
                      QuoteCase{"CutAtTheLimit", "0,1,2,3,4,5,6,7", R"("0,1,2,3,4,5,"...)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
