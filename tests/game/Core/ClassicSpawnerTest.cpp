/*
 * Tests how the classic spawner turns a pattern text into a grid of aliens and hands the wave to
 * an appear strategy. A recording strategy and an inert effect, placed under the spawner's object,
 * stand in for the real ones, so the tests can inspect the aliens, the time and the effect passed
 * on. A request raises the started event, builds inactive aliens, draws a strategy and an effect,
 * and raises the done event when the strategy reports back. The failure tests check that a bad
 * pattern, an alien without a gun or a lacking strategy or effect ends the request with an error.
 */
#include "game/Core/ClassicSpawner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Event/GameEventListener.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Records what the spawner hands over; finishes the wave at once unless told to
// wait.
class RecordingStrategy : public engine::Component, public SpawnEffect::IAppearStrategy {
public:
    // One request as the strategy received it. The Refs let a test look at the aliens afterwards
    // without owning them.
    struct Call {
        std::vector<Ref<SceneObject>> aliens;
        float maxTime;
        Ref<SpawnEffect::IAppearEffect> effect;
    };
    std::vector<Call> calls;
    // When false, the done callback is dropped, so the wave stays open until the test ends it by
    // hand.
    bool finishAtOnce = true;

    // This is a plain function, not a coroutine, so the call is recorded as soon as the spawner
    // makes it, whether or not the returned sequence is ever run.
    engine::Sequence EmergeAliens(std::vector<Ref<SceneObject>> aliens, float maxTime,
                                  Ref<SpawnEffect::IAppearEffect> effect,
                                  std::function<void()> spawnDoneDelegate) override {
        calls.push_back({aliens, maxTime, effect});
        return Finish(finishAtOnce ? std::move(spawnDoneDelegate) : nullptr);
    }

private:
    // Takes the callback by value, so the coroutine frame holds its own copy and nothing dangles
    // if the sequence is resumed later.
    static engine::Sequence Finish(std::function<void()> done) {
        if (done) {
            done();
        }
        // Makes the function a coroutine, which the Sequence return type needs, although it has
        // nothing to wait for.
        co_return;
    }
};

// Does nothing when applied; tests compare only which instance was handed over. RecordingStrategy
// never calls Apply.
class InertEffect : public engine::Component, public SpawnEffect::IAppearEffect {
public:
    engine::Sequence Apply(Ref<SceneObject>, float, std::function<void()>) override { co_return; }
};

class Counter : public engine::Component {
public:
    int raises = 0;
    void Count(const Event::GameEventArgsPtr&) { ++raises; }
};

class ClassicSpawnerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        created = std::make_shared<Event::GameEvent>("alien created");
        destroyed = std::make_shared<Event::GameEvent>("alien destroyed");
        started = std::make_shared<Event::GameEvent>("spawn started");
        done = std::make_shared<Event::GameEvent>("spawn done");
        // The order fixes the indices used in patterns: 0 is Glider, 1 is Shard, 2 is Watcher.
        for (std::string kind : {"Glider", "Shard", "Watcher"}) {
            // The lambda captures the fixture and reads the channels when an alien is
            // instantiated, so the channels must be set by then and the fixture must still be
            // alive.
            templates.push_back(std::make_shared<engine::Template>(kind, [this](SceneObject& o) {
                auto& alien = o.AddComponent<Core::Alien>();
                alien.SpawnableCreatedEvent = created;
                alien.SpawnableDestroyedEvent = destroyed;
                // The gun is a child object, so each armed alien adds two objects to the scene.
                // The failure tests count on this.
                SceneObject& gun = engine.CreateObject("Gun", &o);
                gun.AddComponent<Core::AlienShootingController>();
            }));
        }
        formation = &Create("Formation");
        spawnPoint = &Create("SpawnPoint");
        // The z of 3 is there to be ignored: the grid test expects its first alien at z = 0.
        spawnPoint->setPosition({-6, 5, 3});
    }

    // Builds a spawner whose strategy and effect are children of its own object, which is where it
    // looks for them. Each call points the strategy and effect members at the newest pair, so a
    // test that makes several spawners must keep earlier pointers itself.
    Core::ClassicSpawner& MakeSpawner(std::vector<std::string> pattern, int columns, int rows) {
        SceneObject& host = Create("Spawner");
        strategy = &Create("Strategy", &host).AddComponent<RecordingStrategy>();
        effect = &Create("Effect", &host).AddComponent<InertEffect>();
        auto& spawner = host.AddComponent<Core::ClassicSpawner>();
        spawner.SpawnStartedEvent = started;
        spawner.SpawnDoneEvent = done;
        spawner.AlienTemplates = templates;
        spawner.Pattern = std::move(pattern);
        spawner.SpawnPoint = spawnPoint;
        spawner.AlienParent = formation;
        spawner.x = columns;
        spawner.y = rows;
        return spawner;
    }

    // Returns a counter of how often the channel is raised. It must be set up before the request,
    // since earlier raises are not counted.
    Counter& Listen(const std::shared_ptr<Event::GameEvent>& channel) {
        // Wired while inactive, as a scene is built, so that it registers once it is complete.
        SceneObject& o = Create("Listener");
        o.SetActive(false);
        auto& counter = o.AddComponent<Counter>();
        auto& listener = o.AddComponent<Event::GameEventListener>();
        listener.Event = channel;
        listener.Response.Add(&counter, &Counter::Count);
        o.SetActive(true);
        return counter;
    }

    // Cuts an instance name at the first bracket, so Glider(Clone) gives Glider. A name without a
    // bracket comes back whole, because substr accepts npos as a length.
    static std::string Kind(const Ref<SceneObject>& alien) {
        const std::string& name = alien->name();
        return name.substr(0, name.find('('));
    }

    std::shared_ptr<Event::GameEvent> created, destroyed, started, done;
    std::vector<std::shared_ptr<engine::Template>> templates;
    SceneObject* formation = nullptr;
    SceneObject* spawnPoint = nullptr;
    RecordingStrategy* strategy = nullptr;
    InertEffect* effect = nullptr;
};

TEST_F(ClassicSpawnerTest, PatternTextsAreUsedInTurn) {
    auto& spawner = MakeSpawner({"0", "1", "2"}, 1, 1);
    // Seven requests over three texts go round twice and start again: the seventh, i = 6, uses
    // text 6 % 3 = 0.
    for (int i = 0; i < 7; ++i) {
        spawner.SpawnAliens();
    }
    std::vector<std::string> kinds;
    for (auto& call : strategy->calls) {
        kinds.push_back(Kind(call.aliens.at(0)));
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"Glider", "Shard", "Watcher", "Glider", "Shard",
                                               "Watcher", "Glider"}));
}

TEST_F(ClassicSpawnerTest, BuildsTheGridRowByRowInactiveUnderTheFormation) {
    // The text has 13 tokens for 11 columns. Surplus tokens are accepted, while too few are an
    // error.
    auto& spawner = MakeSpawner({"0,0,1,1,2,2,2,1,1,0,0,2,2"}, 11, 5);
    spawner.SpawnAliens();
    ASSERT_EQ(strategy->calls.size(), 1u);
    const auto& aliens = strategy->calls[0].aliens;
    ASSERT_EQ(aliens.size(), 55u);
    EXPECT_FLOAT_EQ(strategy->calls[0].maxTime, 2.75f);
    for (std::size_t k = 0; k < aliens.size(); ++k) {
        auto* alien = aliens[k]->GetComponent<Core::Alien>();
        // Aliens arrive row by row: k = 54 is row 54 / 11 = 4, column 54 % 11 = 10, the last place
        // of the grid.
        EXPECT_EQ(alien->row, static_cast<int>(k) / 11);
        EXPECT_EQ(alien->column, static_cast<int>(k) % 11);
        EXPECT_FALSE(aliens[k]->activeSelf());
        EXPECT_EQ(aliens[k]->parent(), formation);
    }
    EXPECT_EQ(Kind(aliens[0]), "Glider");
    // The tokens begin 0,0,1,1,2,2, so position 2 holds template 1 and position 5 holds template
    // 2.
    EXPECT_EQ(Kind(aliens[2]), "Shard");
    EXPECT_EQ(Kind(aliens[5]), "Watcher");
    engine::Vec3 first = aliens[0]->position();
    engine::Vec3 last = aliens[54]->position();
    EXPECT_FLOAT_EQ(first.x, -6);
    EXPECT_FLOAT_EQ(first.y, 5);
    EXPECT_FLOAT_EQ(first.z, 0);
    // Ten column steps span 12 units, 1.2 each, and four row steps span 3.6, 0.9 each. Rows grow
    // downwards from the spawn point.
    EXPECT_NEAR(last.x - first.x, 12.0f, 1e-5f);
    EXPECT_NEAR(first.y - last.y, 3.6f, 1e-5f);
}

TEST_F(ClassicSpawnerTest, EveryAlienOfAWaveGetsTheWavesFiringChance) {
    auto& spawner = MakeSpawner({"0,1"}, 2, 2);
    // The chance rises by 0.002 a wave and stops at 0.02, which the fifth wave reaches and the
    // sixth keeps.
    const float expected[] = {0.012f, 0.014f, 0.016f, 0.018f, 0.02f, 0.02f};
    for (float chance : expected) {
        spawner.SpawnAliens();
        for (auto& alien : strategy->calls.back().aliens) {
            // The flag includes inactive objects. It is needed because the aliens are still asleep
            // when they are handed to the strategy.
            auto* gun = alien->GetComponentInChildren<Core::AlienShootingController>(true);
            EXPECT_NEAR(gun->Probability, chance, 1e-6f);
        }
    }
}

TEST_F(ClassicSpawnerTest, RaisesStartedThenDoneWhenTheStrategyFinishes) {
    auto& startedCount = Listen(started);
    auto& doneCount = Listen(done);
    auto& spawner = MakeSpawner({"0"}, 1, 1);
    // Holding back the callback separates the two events, so the test can see that started is
    // raised before the wave is done. InvokeSpawnDone then plays the strategy's part.
    strategy->finishAtOnce = false;
    spawner.SpawnAliens();
    EXPECT_EQ(startedCount.raises, 1);
    EXPECT_EQ(doneCount.raises, 0);
    spawner.InvokeSpawnDone();
    EXPECT_EQ(doneCount.raises, 1);
}

// With a single strategy the strategy is still drawn, so the effect is always the second draw.
TEST_F(ClassicSpawnerTest, DrawsTheStrategyThenTheEffectFromItsOwnGenerator) {
    for (int strategyCount : {1, 2}) {
        // Both generators take their seed from the global one. Seeding it again with the same
        // number just before the spawner is made gives twin and the spawner the same sequence, so
        // twin predicts each choice. Another global draw between the two seedings and their
        // generators would break the match.
        engine::Random::SetGlobalSeed(99);
        engine::RandomGenerator twin;
        engine::Random::SetGlobalSeed(99);
        auto& spawner = MakeSpawner({"0"}, 1, 1);
        SceneObject& host = spawner.sceneObject();
        // The lists follow the order in which the children were created, because the drawn number
        // is used as an index into the spawner's own search result. The extra children are added
        // after the spawner component and must still be found.
        std::vector<RecordingStrategy*> strategies{strategy};
        if (strategyCount == 2) {
            strategies.push_back(&Create("Strategy2", &host).AddComponent<RecordingStrategy>());
        }
        std::vector<InertEffect*> effects{effect, &Create("E2", &host).AddComponent<InertEffect>(),
                                          &Create("E3", &host).AddComponent<InertEffect>()};
        for (int wave = 0; wave < 8; ++wave) {
            // The order of these two draws must mirror the spawner's. Swapping them would take the
            // effect from the number meant for the strategy, and the prediction would drift.
            auto s = static_cast<std::size_t>(twin.Next(0, strategyCount));
            auto e = static_cast<std::size_t>(twin.Next(0, 3));
            std::size_t before = strategies[s]->calls.size();
            spawner.SpawnAliens();
            // A call count that grew by one on the predicted strategy shows that this one was
            // chosen. It is an assertion because calls.back() below needs at least one call.
            ASSERT_EQ(strategies[s]->calls.size(), before + 1) << strategyCount << " " << wave;
            EXPECT_EQ(strategies[s]->calls.back().effect.tryGet(), effects[e])
                << strategyCount << " " << wave;
        }
    }
}

// The last field counts aliens, not scene objects: how many had been created when the error ended
// the request.
struct FailureCase {
    std::string name;
    std::vector<std::string> pattern;
    int columns;
    std::size_t aliensLeftBehind;
};

class ClassicSpawnerFailure : public ClassicSpawnerTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ClassicSpawnerFailure, StopsTheRequestWithOneErrorLine) {
    auto& startedCount = Listen(started);
    auto& doneCount = Listen(done);
    auto& spawner = MakeSpawner(GetParam().pattern, GetParam().columns, 2);
    // Counted after the listeners and the spawner exist, so the difference below holds only what
    // the request itself created.
    std::size_t before = engine.scene().objects().size();
    spawner.SpawnAliens();
    EXPECT_EQ(log.count(engine::LogKind::Error), 1);
    // Started is raised before the pattern is found to be bad, so listeners may see a start that
    // no done event follows.
    EXPECT_EQ(startedCount.raises, 1);
    EXPECT_EQ(doneCount.raises, 0);
    EXPECT_TRUE(strategy->calls.empty());
    std::size_t left = engine.scene().objects().size() - before;
    // Each alien is two objects: the alien and its gun.
    EXPECT_EQ(left, 2 * GetParam().aliensLeftBehind);
    for (auto& o : engine.scene().objects()) {
        if (o->GetComponent<Core::Alien>() != nullptr) {
            EXPECT_FALSE(o->activeSelf());
        }
    }
    // The wave did not advance: the next request reads the same text and fails
    // the same way.
    spawner.SpawnAliens();
    EXPECT_EQ(log.count(engine::LogKind::Error), 2);
}

// Where a pattern fails decides what is left behind. A token that is not a number stops the
// request before any alien exists, even when it lies beyond the columns in use. A missing token or
// an index past the templates is met while building: "0,1" with 3 columns leaves two aliens, and
// "0,3" leaves one.
INSTANTIATE_TEST_SUITE_P(BadPatterns, ClassicSpawnerFailure,
                         ::testing::Values(FailureCase{"NotAWholeNumber", {"0,1,x"}, 2, 0},
                                           FailureCase{"FewerTokensThanColumns", {"0,1"}, 3, 2},
                                           FailureCase{"IndexOutsideTemplates", {"0,3"}, 2, 1},
                                           FailureCase{"NegativeIndex", {"-1"}, 1, 0},
                                           FailureCase{"NoPattern", {}, 2, 0}),
                         testing_support::CaseName());

TEST_F(ClassicSpawnerTest, AlienKindWithoutGunStopsTheRequest) {
    // Becomes index 3. It must be added before MakeSpawner, which passes the template list on to
    // the spawner.
    templates.push_back(std::make_shared<engine::Template>("Unarmed", [this](SceneObject& o) {
        auto& alien = o.AddComponent<Core::Alien>();
        alien.SpawnableCreatedEvent = created;
        alien.SpawnableDestroyedEvent = destroyed;
    }));
    auto& doneCount = Listen(done);
    auto& spawner = MakeSpawner({"0,3"}, 2, 2);
    std::size_t before = engine.scene().objects().size();

    spawner.SpawnAliens();

    EXPECT_EQ(log.count(engine::LogKind::Error), 1);
    EXPECT_TRUE(log.contains("AlienShootingController"));
    EXPECT_TRUE(strategy->calls.empty());
    EXPECT_EQ(doneCount.raises, 0);
    // The armed alien with its gun, and the unarmed one, both left inactive.
    EXPECT_EQ(engine.scene().objects().size() - before, 3u);
    for (auto& o : engine.scene().objects()) {
        if (o->GetComponent<Core::Alien>() != nullptr) {
            EXPECT_FALSE(o->activeSelf());
        }
    }
}

TEST_F(ClassicSpawnerTest, ErrorLineNamesThePatternAndTheToken) {
    auto& spawner = MakeSpawner({"0, 1, two"}, 3, 1);
    spawner.SpawnAliens();
    EXPECT_TRUE(log.contains("0, 1, two"));
    // The token is reported with its leading space, as cut between the commas. The earlier " 1"
    // also has one and is accepted, so the space is not what fails.
    EXPECT_TRUE(log.contains("\" two\""));
}

TEST_F(ClassicSpawnerTest, ErrorLineShowsThePatternsBytesOnlyEscaped) {
    // The text holds an escape byte and a bell character. Written raw to a terminal they would be
    // acted on and not shown.
    auto& spawner = MakeSpawner({"0,\x1b[2J\a"}, 2, 1);
    spawner.SpawnAliens();
    ASSERT_EQ(log.count(engine::LogKind::Error), 1);
    // The raw string literal expects visible backslash sequences: the escape byte as \x1b and the
    // bell as \x07, while printable characters stay as they are.
    EXPECT_TRUE(log.contains(R"("0,\x1b[2J\x07")")) << log.lines().back().text;
    EXPECT_EQ(log.lines().back().text.find('\x1b'), std::string::npos);
}

TEST_F(ClassicSpawnerTest, WithoutStrategyOrEffectNothingIsCreated) {
    for (bool dropStrategy : {true, false}) {
        auto& spawner = MakeSpawner({"0"}, 1, 1);
        // The two pointers have different types, so both are cast to their shared base for the
        // conditional expression to compile.
        engine::Component* drop = dropStrategy ? static_cast<engine::Component*>(strategy)
                                               : static_cast<engine::Component*>(effect);
        // Deactivating the child is enough to hide it, so the spawner's search must skip inactive
        // objects.
        drop->sceneObject().SetActive(false);
        std::size_t before = engine.scene().objects().size();
        spawner.SpawnAliens();
        // The check for a strategy and an effect comes before any alien is built, unlike the
        // pattern failures that leave some behind.
        EXPECT_EQ(engine.scene().objects().size(), before);
        // The log carries over between the two passes, but each pass looks for a different
        // message, so the first cannot satisfy the second.
        EXPECT_TRUE(log.contains(dropStrategy ? "no appear strategy" : "no appear effect"));
    }
}

}  // namespace
