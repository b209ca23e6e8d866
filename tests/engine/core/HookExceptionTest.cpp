/*
 * Checks that an exception leaving a component's hook is logged and stops neither the frame nor
 * other components. A component throws from one chosen hook while recorders beside it keep a
 * journal of their updates, and the tests read both the log and the journal. Each test first
 * announces how many exceptions will escape.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Recorder.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Journal;
using core_test::Recorder;

enum class Hook { OnEnable, OnStart, Update };

// Throws from one chosen hook every time that hook runs.
class Thrower : public engine::Component {
public:
    explicit Thrower(Hook hook) : hook_(hook) {}

protected:
    void OnEnable() override { ThrowIf(Hook::OnEnable); }
    void OnStart() override { ThrowIf(Hook::OnStart); }
    void Update() override { ThrowIf(Hook::Update); }

private:
    // Every hook passes its own name here, so one class serves all cases. The tests look for this
    // message in the log.
    void ThrowIf(Hook hook) {
        if (hook == hook_) {
            throw std::runtime_error("hook broke");
        }
    }
    Hook hook_;
};

struct ThrowCase {
    const char* name;
    Hook hook;
    // Three frames: OnEnable and OnStart run once, Update every frame.
    int escapes;
};

class HookExceptionTest : public core_test::RecordingFixture,
                          public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(HookExceptionTest, EscapingExceptionIsLoggedNamingComponentAndObjectAndTheFrameGoesOn) {
    // The number is set before anything is created, since OnEnable already runs, and throws, while
    // the component is being added.
    ExpectEscapedExceptions(GetParam().escapes);
    engine::SceneObject& object = Create("faulty");
    // One recorder shares the object with the faulty component and another sits on an object
    // created later, so both neighbours are shown to keep running.
    object.AddComponent<Recorder>(journal, "before");
    object.AddComponent<Thrower>(GetParam().hook);
    Create("other").AddComponent<Recorder>(journal, "after");
    Frames(3);
    ASSERT_FALSE(log.lines().empty());
    // The first logged line must name the message, the component's type and the object.
    const std::string& line = log.lines().front().text;
    EXPECT_NE(line.find("hook broke"), std::string::npos);
    EXPECT_NE(line.find("Thrower"), std::string::npos);
    EXPECT_NE(line.find("faulty"), std::string::npos);
    EXPECT_EQ(core_test::Labels(journal, "Update"),
              (std::vector<std::string>{"before", "after", "before", "after", "before", "after"}));
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookExceptionTest,
                         ::testing::Values(ThrowCase{"OnEnable", Hook::OnEnable, 1},
                                           ThrowCase{"OnStart", Hook::OnStart, 1},
                                           ThrowCase{"Update", Hook::Update, 3}),
                         testing_support::CaseName());

// A plain test can use this fixture although it takes parameters, as long as it does not call
// GetParam().
TEST_F(HookExceptionTest, ExceptionIsLoggedOncePerThrow) {
    ExpectEscapedExceptions(4);
    Create("faulty").AddComponent<Thrower>(Hook::Update);
    Frames(4);
}

TEST_F(HookExceptionTest, MissingReferenceUsedInAHookIsLogged) {
    ExpectEscapedExceptions(1);
    Create("user").AddComponent<Recorder>(journal, "user").onUpdate = [](Recorder&) {
        // Using a reference that was not set throws, and the exception is logged with the
        // component and object like any other.
        engine::Ref<engine::SceneObject> unset;
        unset->name();
    };
    Frames(1);
    EXPECT_TRUE(log.contains("Recorder on 'user'"));
}

}  // namespace
