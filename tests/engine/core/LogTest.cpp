/*
 * Drives the static log through its public calls and checks what reaches listeners, the error
 * counter and the log file. The log is shared by the whole process, so each change a test makes to
 * it has to be undone: listeners are removed by their handle and quiet mode is switched off again.
 * Listener ties a registration to a scope and collects messages as Heard records, which the tests
 * compare once the writing is done. The parameterized suite runs one body over the four kinds, and
 * the remaining tests cover removal, misbehaving listeners and file output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/CaseName.h"

namespace {

using engine::Log;
using engine::LogKind;

struct Heard {
    std::string text;
    std::string trace;
    LogKind kind;
};

// Listens while alive.
class Listener {
public:
    Listener() {
        // The callback holds this, so the object has to stay where it was built until the
        // destructor takes the callback out, which happens before heard is destroyed.
        handle_ = Log::AddListener(
            [this](const std::string& text, const std::string& trace, LogKind kind) {
                heard.push_back({text, trace, kind});
            });
    }
    ~Listener() { Log::RemoveListener(handle_); }
    std::vector<Heard> heard;

private:
    int handle_;
};

struct KindCase {
    const char* name;
    void (*write)(std::string_view);
    LogKind kind;
    // How far one message of this kind moves the error counter: 1 for Error and Exception, 0 for
    // Info and Warning.
    int errors;
};

class LogKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(LogKindTest, ListenersGetTextStackTraceAndKindAndErrorsAreCounted) {
    Log::SetQuiet(true);
    // The counter runs on across tests in the same process, so only the difference from this
    // reading means anything.
    const int errorsBefore = Log::ErrorCount();
    Listener listener;
    GetParam().write("something happened");
    // Quiet mode ends before the assertion, because a failing ASSERT leaves the test at once and
    // would skip the reset.
    Log::SetQuiet(false);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].text, "something happened");
    EXPECT_FALSE(listener.heard[0].trace.empty());
    EXPECT_EQ(listener.heard[0].kind, GetParam().kind);
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogKindTest,
                         ::testing::Values(KindCase{"Info", &Log::Info, LogKind::Info, 0},
                                           KindCase{"Warning", &Log::Warning, LogKind::Warning, 0},
                                           KindCase{"Error", &Log::Error, LogKind::Error, 1},
                                           KindCase{"Exception", &Log::Exception,
                                                    LogKind::Exception, 1}),
                         testing_support::CaseName());

TEST(LogTest, RemovedListenerHearsNothingMore) {
    Log::SetQuiet(true);
    std::vector<std::string> heard;
    int handle = Log::AddListener(
        [&](const std::string& text, const std::string&, LogKind) { heard.push_back(text); });
    Log::Info("one");
    Log::RemoveListener(handle);
    Log::Info("two");
    Log::SetQuiet(false);
    EXPECT_EQ(heard, std::vector<std::string>{"one"});
}

TEST(LogTest, ListenerThatLogsOrThrowsDoesNotSilenceTheLog) {
    Log::SetQuiet(true);
    // Reacts to "first" alone, so the nested message does not make it log and throw again. The
    // expected list lacks "from a listener": a message logged inside a listener is not handed to
    // the listeners.
    int noisy = Log::AddListener([](const std::string& text, const std::string&, LogKind) {
        if (text == "first") {
            Log::Info("from a listener");
            throw std::runtime_error("listener broke");
        }
    });
    Listener listener;
    EXPECT_NO_THROW(Log::Info("first"));
    Log::Info("second");
    Log::RemoveListener(noisy);
    Log::SetQuiet(false);
    std::vector<std::string> texts;
    for (const Heard& h : listener.heard) {
        texts.push_back(h.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

TEST(LogTest, FileGetsEveryLineWithItsKind) {
    std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "core-log.txt";
    // The whole content is compared below, so lines left by an earlier run must not be there.
    std::filesystem::remove(path);
    Log::SetQuiet(true);
    ASSERT_TRUE(Log::SetFile(path.string()));
    Log::Info("first line");
    Log::Error("second line");
    Log::SetFile("");
    Log::Info("not in the file");
    Log::SetQuiet(false);
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "info: first line\nerror: second line\n");
    std::filesystem::remove(path);
}

TEST(LogTest, FileThatCannotBeOpenedIsRefused) {
    EXPECT_FALSE(Log::SetFile("/nonexistent-folder/log.txt"));
}

}  // namespace
