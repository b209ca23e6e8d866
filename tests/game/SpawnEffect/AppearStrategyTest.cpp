/*
 * Checks in which order and at what moments the classic, column and random strategies hand a wave
 * of aliens to an appear effect, and when they call the wave done. Emerge starts a strategy's
 * sequence on the fixture's host; the strategy passes aliens to an effect, usually the recorder,
 * whose calls are read back later as slots or objects. The done callback writes the count and time
 * of completion into fixture fields, so a test steps frames first and compares afterwards. Rules
 * shared by the strategies run as parameterised tests, while those about one order or overlapping
 * waves add their strategy directly.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppearFixture.h"
#include "RecordingEffect.h"
#include "game/SpawnEffect/ClassicAppearStrategy.h"
#include "game/SpawnEffect/ColumnAppearStrategy.h"
#include "game/SpawnEffect/RandomAppearStrategy.h"
#include "game/SpawnEffect/ScaleAppearEffect.h"
#include "support/CaseName.h"

namespace {

using appear_test::AppearFixture;
using appear_test::RecordingEffect;
using engine::Ref;
using engine::SceneObject;
using SpawnEffect::IAppearEffect;
using SpawnEffect::IAppearStrategy;
using AlienList = std::vector<Ref<SceneObject>>;
using Slot = std::pair<int, int>;  // row, column

class AppearStrategyTest : public AppearFixture {
public:
    // Public, unlike the other helpers, because the factory lambda in Case calls it from outside
    // the class hierarchy.
    template <class Strategy>
    Strategy& AddStrategy() {
        return strategies.AddComponent<Strategy>();
    }

protected:
    // The spawner's list: row by row from the top, each row from the left.
    AlienList Grid(int rows, int columns) {
        AlienList aliens;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                aliens.emplace_back(&MakeAlien(row, column));
            }
        }
        return aliens;
    }
    void Emerge(IAppearStrategy& strategy, AlienList aliens, float maxTime, IAppearEffect& effect) {
        // The start time has to be taken before StartSequence, which runs the sequence up to its
        // first wait at once: the first alien is handed out inside that call.
        startedAt = engine::Time::timeAsDouble();
        // IAppearEffect is not itself a component, so the cast finds the component behind it for
        // the Ref to hold on to. An effect that is no component makes the cast throw
        // std::bad_cast.
        auto& owner = dynamic_cast<engine::Component&>(effect);
        host.StartSequence(strategy.EmergeAliens(std::move(aliens), maxTime,
                                                 Ref<IAppearEffect>(&owner, &effect), [this] {
                                                     ++wavesDone;
                                                     // Counts the recorder's calls only, so it stays 0 in
                                                     // tests that pass another effect.
                                                     handedOutWhenDone = recorder.calls.size();
                                                     doneAt = engine::Time::timeAsDouble();
                                                 }));
    }
    void Emerge(IAppearStrategy& strategy, AlienList aliens, float maxTime) {
        Emerge(strategy, std::move(aliens), maxTime, recorder);
    }
    // Reads the Alien of each object handed out, so it is only for waves in which every object has
    // one.
    std::vector<Slot> HandedOutSlots() const {
        std::vector<Slot> slots;
        for (const auto& call : recorder.calls) {
            const auto* alien = call.alien->GetComponent<Core::Alien>();
            slots.emplace_back(alien->row, alien->column);
        }
        return slots;
    }
    // Calls pile up over successive waves; `from` skips those of earlier ones.
    std::vector<SceneObject*> HandedOutObjects(std::size_t from = 0) const {
        std::vector<SceneObject*> objects;
        for (std::size_t i = from; i < recorder.calls.size(); ++i) {
            objects.push_back(recorder.calls[i].alien.get());
        }
        return objects;
    }
    static std::vector<SceneObject*> Objects(const AlienList& aliens) {
        std::vector<SceneObject*> objects;
        for (const auto& alien : aliens) {
            objects.push_back(alien.get());
        }
        return objects;
    }

    SceneObject& strategies = Create("Strategies");
    RecordingEffect& recorder = Create("Effect").AddComponent<RecordingEffect>();
    int wavesDone = 0;
    std::size_t handedOutWhenDone = 0;
    double startedAt = 0;
    // Negative, so a wave that never ends cannot pass for one that was done at its start time.
    double doneAt = -1;
};

// Holds a factory rather than a strategy, since each test builds its own scene and the strategy
// has to be added to an object in it.
struct StrategyCase {
    std::string name;
    std::function<IAppearStrategy&(AppearStrategyTest&)> add;

    // Found by GoogleTest when it prints a parameter, so that a failure shows the strategy's name.
    friend void PrintTo(const StrategyCase& c, std::ostream* os) { *os << c.name; }
};

class EachStrategy : public AppearStrategyTest, public ::testing::WithParamInterface<StrategyCase> {
protected:
    // Adds a new component on every call, so a test that needs the same strategy twice has to keep
    // the reference.
    IAppearStrategy& Strategy() { return GetParam().add(*this); }
};

template <class Strategy>
StrategyCase Case(std::string name) {
    return {std::move(name), [](AppearStrategyTest& test) -> IAppearStrategy& {
                return test.AddStrategy<Strategy>();
            }};
}

INSTANTIATE_TEST_SUITE_P(Strategies, EachStrategy,
                         ::testing::Values(Case<SpawnEffect::ClassicAppearStrategy>("Classic"),
                                           Case<SpawnEffect::ColumnAppearStrategy>("Column"),
                                           Case<SpawnEffect::RandomAppearStrategy>("Random")),
                         testing_support::CaseName());

// The first check comes before any frame: an empty wave has nothing to wait for. The ten frames
// afterwards show that the callback is not repeated.
TEST_P(EachStrategy, AnEmptyWaveIsDoneInTheFirstAdvance) {
    Emerge(Strategy(), {}, 1.0f);
    EXPECT_EQ(wavesDone, 1);
    EXPECT_TRUE(recorder.calls.empty());
    Frames(10);
    EXPECT_EQ(wavesDone, 1);
}

TEST_P(EachStrategy, HandsOutEveryAlienOnceOnePerDelay) {
    AlienList aliens = Grid(2, 3);
    // Two frames of 1/32 s. With six aliens the last is handed out at 5/16 s, in frame 10, well
    // within the 20 frames below.
    const float delay = 1.0f / 16;
    Emerge(Strategy(), aliens, delay * 6);
    EXPECT_EQ(recorder.calls.size(), 1u);
    Frames(20);
    std::vector<SceneObject*> shown = HandedOutObjects();
    std::vector<SceneObject*> listed = Objects(aliens);
    // Sorting by address removes the order, so the random strategy passes too, while a missing or
    // repeated alien still shows.
    std::sort(shown.begin(), shown.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(shown, listed);
    for (std::size_t k = 0; k < recorder.calls.size(); ++k) {
        // Exact equality is possible because multiples of 1/16 and of the frame step have no
        // rounding error in binary.
        EXPECT_EQ(recorder.calls[k].handedOutAt, startedAt + static_cast<double>(k * delay));
    }
}

// The effect's time is five times the delay between aliens, whatever the size of the wave: 55
// aliens in 2.75 s give a delay of 0.05 s and an effect time of 0.25 s.
TEST_P(EachStrategy, TheEffectAlwaysGetsFiveDelays) {
    struct Budget {
        int rows, columns;
        float maxTime;
    };
    for (Budget budget : {Budget{5, 11, 2.75f}, Budget{2, 3, 0.3f}, Budget{1, 7, 1.0f}}) {
        recorder.calls.clear();
        int count = budget.rows * budget.columns;
        Emerge(Strategy(), Grid(budget.rows, budget.columns), budget.maxTime);
        // These delays are not whole frames. A wait of 0.05 s can take two frames, 0.0625 s, so a
        // wave may outlast its maxTime and gets three times as long.
        RunFor(3 * budget.maxTime);
        ASSERT_EQ(recorder.calls.size(), static_cast<std::size_t>(count));
        // Divides before multiplying. Computing 5 * maxTime first could round differently and
        // break the exact comparison below.
        float expected = 5 * (budget.maxTime / static_cast<float>(count));
        for (const auto& call : recorder.calls) {
            EXPECT_EQ(call.time, expected) << count << " aliens in " << budget.maxTime << " s";
        }
    }
}

TEST_P(EachStrategy, IsDoneOnceOnlyWhenEveryAlienIsHandedOutAndReported) {
    // With the reports held back the effects finish without telling the strategy, which separates
    // "all handed out" from "all reported".
    recorder.holdReports = true;
    Emerge(Strategy(), Grid(1, 4), 4.0f / 16);
    Frames(12);
    ASSERT_EQ(recorder.heldReports.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        recorder.heldReports[i]();
    }
    Frames(5);
    EXPECT_EQ(wavesDone, 0);
    recorder.heldReports[3]();
    // The strategy notices the last report only when its sequence advances again, hence one more
    // frame.
    Frames(1);
    EXPECT_EQ(wavesDone, 1);
    Frames(20);
    EXPECT_EQ(wavesDone, 1);
}

// The delay is also waited out after the last alien: five aliens go out at 0 to 4/16 s, and the
// wave is done at 5/16 s, not at 4/16 s.
TEST_P(EachStrategy, WithInstantEffectsIsDoneRightAfterTheLastDelay) {
    const int count = 5;
    const float delay = 1.0f / 16;
    Emerge(Strategy(), Grid(1, count), delay * count);
    Frames(40);
    EXPECT_EQ(wavesDone, 1);
    EXPECT_EQ(handedOutWhenDone, static_cast<std::size_t>(count));
    EXPECT_EQ(doneAt, startedAt + static_cast<double>(count * delay));
}

// The last of four aliens is handed out at 3/16 s and its effect takes five delays, so the wave
// ends at 8/16 s, which is (4 + 4) delays after the start.
TEST_P(EachStrategy, WithEffectsTakingTheirFullTimeIsDoneFourDelaysLater) {
    auto& effect = Create("Scale").AddComponent<SpawnEffect::ScaleAppearEffect>();
    const int count = 4;
    const float delay = 1.0f / 16;
    Emerge(Strategy(), Grid(1, count), delay * count, effect);
    Frames(40);
    EXPECT_EQ(wavesDone, 1);
    // The completion test may run in the frame before the last effect's final advance.
    EXPECT_GE(doneAt, startedAt + (count + 4) * delay);
    EXPECT_LE(doneAt, startedAt + (count + 4) * delay + kStep);
}

TEST_P(EachStrategy, AnAlienShotWhileItAppearsStillCompletesTheWave) {
    auto& effect = Create("Scale").AddComponent<SpawnEffect::ScaleAppearEffect>();
    AlienList aliens = Grid(1, 3);
    Emerge(Strategy(), aliens, 3.0f / 16, effect);
    // After 3/32 s the first alien is still in the middle of its 5/16 s effect, and the third has
    // not been handed out yet.
    Frames(3);
    engine.Destroy(*aliens[0]);
    Frames(40);
    EXPECT_EQ(wavesDone, 1);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

TEST_P(EachStrategy, AWaveWhoseEffectIsGoneStillCompletes) {
    auto& effectObject = Create("Scale");
    auto& effect = effectObject.AddComponent<SpawnEffect::ScaleAppearEffect>();
    Emerge(Strategy(), Grid(1, 4), 4.0f / 16, effect);
    // The first alien was already handed over inside Emerge; the other three come up when the
    // effect no longer exists.
    engine.Destroy(effectObject);
    Frames(40);
    EXPECT_EQ(wavesDone, 1);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

// The sequence runs on host, which outlives the strategy, so it has to end by itself once the
// strategy is gone.
TEST_P(EachStrategy, AStrategyRemovedMidWaveEndsItsSequenceQuietly) {
    recorder.framesToAppear = 3;
    Emerge(Strategy(), Grid(1, 4), 4.0f / 16);
    Frames(2);
    engine.Destroy(strategies);
    Frames(1);
    const std::size_t handedOut = recorder.calls.size();
    // Guards the test itself: had all four aliens been handed out already, the unchanged count
    // below would prove nothing.
    ASSERT_LT(handedOut, 4u);
    Frames(40);
    EXPECT_EQ(recorder.calls.size(), handedOut);
    EXPECT_EQ(wavesDone, 0);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

// With five rows an alien's place is column * 5 + (4 - row), so place 5 is the bottom of column 1
// and place 54 the top of column 10.
TEST_F(AppearStrategyTest, ColumnGoesColumnByColumnFromTheBottomRow) {
    Emerge(AddStrategy<SpawnEffect::ColumnAppearStrategy>(), Grid(5, 11), 55.0f / 16);
    Frames(120);
    std::vector<Slot> slots = HandedOutSlots();
    ASSERT_EQ(slots.size(), 55u);
    EXPECT_EQ(slots[0], Slot(4, 0));
    EXPECT_EQ(slots[4], Slot(0, 0));
    EXPECT_EQ(slots[5], Slot(4, 1));
    EXPECT_EQ(slots[54], Slot(0, 10));
    EXPECT_EQ(wavesDone, 1);
}

TEST_F(AppearStrategyTest, ColumnWithFewerRowsKeepsItsOrderAndShowsEveryAlien) {
    Emerge(AddStrategy<SpawnEffect::ColumnAppearStrategy>(), Grid(3, 11), 33.0f / 16);
    Frames(80);
    std::vector<Slot> expected;
    for (int column = 0; column < 11; ++column) {
        for (int row = 2; row >= 0; --row) {
            expected.emplace_back(row, column);
        }
    }
    EXPECT_EQ(HandedOutSlots(), expected);
    EXPECT_EQ(wavesDone, 1);
}

// The order comes from the Alien components: an object without one is an authoring error,
// reported in the log rather than a crash, and nothing of that wave appears.
TEST_F(AppearStrategyTest, ColumnReportsAnObjectWithoutAnAlien) {
    // The exception leaves the sequence and ends it, which is why the done callback never runs.
    ExpectEscapedExceptions(1);
    AlienList aliens = Grid(1, 2);
    auto& stray = Create("NotAnAlien");
    stray.SetActive(false);
    // The stray comes last in the list, yet no alien before it appears: the order is worked out
    // before the first one is handed out.
    aliens.emplace_back(&stray);
    Emerge(AddStrategy<SpawnEffect::ColumnAppearStrategy>(), aliens, 3.0f / 16);
    Frames(20);
    EXPECT_TRUE(log.contains("Alien component"));
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(wavesDone, 0);
}

TEST_F(AppearStrategyTest, ClassicKeepsTheListOrder) {
    AlienList aliens = Grid(5, 11);
    Emerge(AddStrategy<SpawnEffect::ClassicAppearStrategy>(), aliens, 55.0f / 16);
    Frames(120);
    std::vector<Slot> slots = HandedOutSlots();
    ASSERT_EQ(slots.size(), 55u);
    EXPECT_EQ(slots[0], Slot(0, 0));
    EXPECT_EQ(slots[10], Slot(0, 10));
    EXPECT_EQ(slots[54], Slot(4, 10));
    EXPECT_EQ(HandedOutObjects(), Objects(aliens));
}

// Uses one strategy and one list for both waves, so a difference can only come from a new draw. A
// uniform shuffle of 55 aliens would repeat a given order with a chance of 1 in 55 factorial.
TEST_F(AppearStrategyTest, RandomDrawsAFreshOrderForEveryWave) {
    auto& strategy = AddStrategy<SpawnEffect::RandomAppearStrategy>();
    AlienList aliens = Grid(5, 11);
    Emerge(strategy, aliens, 55.0f / 16);
    Frames(120);
    Emerge(strategy, aliens, 55.0f / 16);
    Frames(120);
    ASSERT_EQ(recorder.calls.size(), 110u);
    std::vector<SceneObject*> first = HandedOutObjects();
    first.resize(55);
    std::vector<SceneObject*> second = HandedOutObjects(55);
    EXPECT_NE(first, Objects(aliens));
    EXPECT_NE(first, second);
    for (auto* order : {&first, &second}) {
        std::vector<SceneObject*> sorted = *order;
        std::vector<SceneObject*> listed = Objects(aliens);
        std::sort(sorted.begin(), sorted.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(sorted, listed);
    }
    EXPECT_EQ(wavesDone, 2);
}

TEST_F(AppearStrategyTest, OverlappingWavesShareTheCountOfReports) {
    auto& strategy = AddStrategy<SpawnEffect::ClassicAppearStrategy>();
    recorder.holdReports = true;
    int firstDone = 0;
    int secondDone = 0;
    // Starts waves without Emerge because each needs its own counter, where wavesDone would mix
    // the two.
    auto start = [&](int count, int& done) {
        host.StartSequence(strategy.EmergeAliens(Grid(1, count), count / 16.0f,
                                                 Ref<IAppearEffect>(&recorder, &recorder),
                                                 [&done] { ++done; }));
    };
    start(4, firstDone);
    Frames(10);
    // A reference to the growing list, so the second wave's reports turn up in it as entries 4 and
    // 5.
    auto& reports = recorder.heldReports;
    reports[0]();
    reports[1]();
    // The second wave resets the shared count: the first wave's two reports are lost.
    start(2, secondDone);
    Frames(6);
    ASSERT_EQ(reports.size(), 6u);
    // These belong to the first wave but bring the reset count to 2, all that the second wave
    // waits for. The first wave needs 4 and gets there only with reports 4 and 5.
    reports[2]();
    reports[3]();
    Frames(1);
    EXPECT_EQ(secondDone, 1) << "done on the first wave's reports";
    EXPECT_EQ(firstDone, 0);
    reports[4]();
    Frames(1);
    EXPECT_EQ(firstDone, 0);
    reports[5]();
    Frames(1);
    EXPECT_EQ(firstDone, 1);
    Frames(20);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
}

}  // namespace
