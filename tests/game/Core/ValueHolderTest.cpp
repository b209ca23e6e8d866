/*
 * Checks that a value holder starts at the default of its type, returns the last value written and
 * does not outlive its scene. The same writes go to an int holder and a string holder, so the
 * rules are seen to hold beyond int. Parameter cases supply the write sequences, and the reload
 * test builds the same scene twice.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/Core/IntValue.h"
#include "game/Core/SkillEventValue.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

// A holder of another type, to see the write rules beyond int.
class TextValue : public Core::ValueHolder<std::string> {};

using ValueHolderTest = testing_support::EngineFixture;

TEST_F(ValueHolderTest, StartsWithTheDefaultOfItsType) {
    engine::SceneObject& holders = Create("Holders");

    EXPECT_EQ(holders.AddComponent<Core::IntValue>().Value(), 0);
    EXPECT_EQ(holders.AddComponent<Core::SkillEventValue>().Value(), nullptr);
    EXPECT_EQ(holders.AddComponent<TextValue>().Value(), "");
}

// The list must not be empty, since the test compares against its last element.
struct WriteCase {
    std::string name;
    std::vector<int> writes;
};
// googletest finds this function through the type's namespace, so it must stay next to WriteCase.
// It makes a failing case print its name instead of raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueWriteTest : public testing_support::EngineFixture,
                       public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ValueWriteTest, ReadsTheLastWrite) {
    auto& score = Create("Score").AddComponent<Core::IntValue>();
    auto& text = Create("Text").AddComponent<TextValue>();

    for (int v : GetParam().writes) {
        score.SetValue(v);
        text.SetValue(std::to_string(v));
    }

    EXPECT_EQ(score.Value(), GetParam().writes.back());
    EXPECT_EQ(text.Value(), std::to_string(GetParam().writes.back()));
    // Writing is silent, also when the same value comes twice.
    EXPECT_TRUE(log.lines().empty());
}

// Overwritten shows that a later, smaller and even negative value wins, so writes neither add up
// nor keep a maximum. BackToZero shows that the default value can be written like another.
INSTANTIATE_TEST_SUITE_P(Cases, ValueWriteTest,
                         ::testing::Values(WriteCase{"One", {120}},
                                           WriteCase{"SameTwice", {35, 35}},
                                           WriteCase{"Overwritten", {10, -4}},
                                           WriteCase{"BackToZero", {7, 0}}),
                         testing_support::CaseName());

TEST_F(ValueHolderTest, ScoreStartsAgainAtZeroWithEveryLoadOfItsScene) {
    engine.RegisterScene(2, "play", [](engine::Scene& scene) {
        scene.CreateObject("Score").AddComponent<Core::IntValue>();
    });
    engine.LoadSceneNow(2);
    engine.scene().Find("Score")->GetComponent<Core::IntValue>()->SetValue(500);

    // Loading the scene again runs its builder anew, which gives a new holder. The 500 belonged to
    // the previous one, so the holder has to be looked up again instead of keeping the earlier
    // pointer.
    engine.LoadSceneNow(2);

    EXPECT_EQ(engine.scene().Find("Score")->GetComponent<Core::IntValue>()->Value(), 0);
}

}  // namespace
