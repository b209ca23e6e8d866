/*
 * Loads the play scene at each difficulty and reads the values back from the components it built,
 * to show that a level changes its own few numbers and nothing else sampled here. The fixture
 * saves a level, loads the scene and gathers two sets of values: those a level may scale, compared
 * with the tuning tables, and a sample of the rest, compared with the same sample from a Normal
 * game. The level must be saved before the scene is loaded, since the scene takes it up while it
 * is built. A last test needs no engine and checks the tables against each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/GameAssets.h"
#include "content/LevelTuning.h"
#include "content/Scenes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/platform/local/LocalPreferences.h"
#include "game/Core/AlienController.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/BonusAlienSpawner.h"
#include "game/Core/ClassicSpawner.h"
#include "game/Core/Difficulty.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/MeteorSpawner.h"
#include "game/Core/SpaceShipMovementComponent.h"
#include "game/Core/UpgradeSpawner.h"
#include "game/Services/ScoreFactsRecorder.h"
#include "support/EngineFixture.h"

namespace {

using Core::Difficulty;
namespace tuning = content::tuning;

// What the built play scene holds of the values a level may scale.
struct Scaled {
    float alienAttemptsPerSecond;
    float alienMaxProbability;
    float stepDelay;
    float minStepDelay;
    float upgradeAttemptsPerSecond;
    float upgradeSpawnProb;
    float maxStationarySeconds;

    // Compares field by field and exactly. That is sound for these floats because they are carried
    // over from the tables and not computed.
    bool operator==(const Scaled&) const = default;
};

// A sample of what no level may change: the ship, its weapon and lives, the bonus alien, the
// formation's grid and step, the aliens' shot spacing and health, and the waves themselves.
using Shared = std::tuple<float, float, float, float, float, float, float, float, float,
                          std::vector<std::string>>;

// Every test starts with an engine whose preferences live in memory, so no level has been chosen
// yet and nothing is left on disk for the next test.
class DifficultyTuningTest : public testing_support::EngineFixture {
protected:
    DifficultyTuningTest() {
        preferences = &engine.AddSystem(std::make_unique<engine::LocalPreferences>(
            engine::SavedData::Open(engine::SavedData::kInMemory)));
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
        content::RegisterScenes(engine, {});
    }

    // The order matters: a level saved after the load would not reach the scene already built.
    void LoadAt(Difficulty level) {
        Core::SaveDifficulty(level);
        engine.LoadSceneNow(content::kPlayScene);
    }

    // Finds the single component of a type in the scene. A second one fails the test but lets it
    // run on with the later of the two; none at all throws, as there is nothing to refer to.
    template <class C>
    C& Only() {
        C* found = nullptr;
        for (const auto& object : engine.scene().objects()) {
            if (auto* c = object->GetComponent<C>()) {
                EXPECT_EQ(found, nullptr) << "two of a kind in the play scene";
                found = c;
            }
        }
        if (found == nullptr) {
            throw std::runtime_error("the play scene lacks a component it should have");
        }
        return *found;
    }

    // An alien as the spawner would make it, for its gun.
    Core::AlienShootingController& AlienGun() {
        // Each call puts one more alien into the scene, made from the spawner's first template, so
        // the gun read is a newly built one that no wave has touched. The list of templates must
        // not be empty.
        auto& spawner = Only<Core::ClassicSpawner>();
        engine::SceneObject& alien =
            engine.Instantiate(*spawner.AlienTemplates.front(), {}, engine::Quat::Identity());
        return *alien.GetComponentInChildren<Core::AlienShootingController>(true);
    }

    Scaled ScaledValues() {
        auto& gun = AlienGun();
        auto& formation = Only<Core::AlienController>();
        auto& powerups = Only<Core::UpgradeSpawner>();
        // Filled in by position, so the order has to follow the fields of Scaled; two floats
        // swapped here would still compile.
        return {gun.AttemptsPerSecond,
                gun.MaxProbability,
                formation.Delay,
                formation.MinDelay,
                powerups.SpawnAttemptsPerSecond,
                powerups.SpawnProb,
                Only<Core::MeteorSpawner>().MaxStationaryTime};
    }

    Shared SharedValues() {
        auto& gun = AlienGun();
        auto& bonus = Only<Core::BonusAlienSpawner>();
        auto& spawner = Only<Core::ClassicSpawner>();
        engine::SceneObject& ship = *engine.scene().Find("SpaceShip");
        // The tuple's places have no names, so a difference can only be traced by counting along
        // this list. The gun sits on a child of the alien, hence the step up to its parent for the
        // alien's health.
        return {ship.GetComponent<Core::SpaceShipMovementComponent>()->Speed,
                ship.GetComponent<Core::HealthComponent>()->MaxHealth,
                ship.GetComponentInChildren<Core::DisableComponent>()->TimeToDisable,
                bonus.SpawnAttemptsPerSecond,
                bonus.SpawnProb,
                Only<Core::AlienController>().StepSize,
                spawner.Delay,
                gun.Delay,
                gun.sceneObject().parent()->GetComponent<Core::HealthComponent>()->MaxHealth,
                spawner.Pattern};
    }

    engine::LocalPreferences* preferences = nullptr;
};

// Puts a level's table into the same order as ScaledValues, so that the two can be compared as
// wholes.
Scaled Expected(const tuning::LevelTuning& t) {
    return {t.alienAttemptsPerSecond, t.alienMaxProbability,      t.stepDelay,
            t.minStepDelay,           t.upgradeAttemptsPerSecond, t.upgradeSpawnProb,
            t.maxStationarySeconds};
}

TEST_F(DifficultyTuningTest, AStoreThatNeverChoseALevelPlaysTheNormalGameValueForValue) {
    // No level is saved before this load. The values are compared with the single constants and
    // not with the Normal table, which ties the default game to the base tuning itself.
    engine.LoadSceneNow(content::kPlayScene);
    EXPECT_EQ(Core::SavedDifficulty(), Difficulty::Normal);
    EXPECT_EQ(ScaledValues(),
              (Scaled{tuning::kAlienAttemptsPerSecond, tuning::kAlienMaxProbability,
                      tuning::kStepDelay, tuning::kMinStepDelay, tuning::kUpgradeAttemptsPerSecond,
                      tuning::kUpgradeSpawnProb, tuning::kMaxStationarySeconds}));
    EXPECT_EQ(Only<Services::ScoreFactsRecorder>().Difficulty, "normal");
}

struct LevelCase {
    const char* name;
    Difficulty level;
    tuning::LevelTuning tuning;
};

// The fixture is already a GoogleTest test, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class EachLevel : public DifficultyTuningTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(EachLevel, ScalesOnlyTheLevelsValuesAndNamesItsScores) {
    // The Normal sample is taken in the same test and engine as the level's own. The second load
    // replaces the scene, so the alien made for the first reading plays no part in the second.
    LoadAt(Difficulty::Normal);
    Shared normal = SharedValues();
    LoadAt(GetParam().level);
    EXPECT_EQ(ScaledValues(), Expected(GetParam().tuning));
    EXPECT_EQ(SharedValues(), normal);
    EXPECT_EQ(Only<Services::ScoreFactsRecorder>().Difficulty, GetParam().name);
}

// The level's name serves both as the test's suffix, such as Levels/EachLevel...easy, and as the
// word the score recorder must carry.
INSTANTIATE_TEST_SUITE_P(Levels, EachLevel,
                         testing::Values(LevelCase{"easy", Difficulty::Easy, tuning::kEasy},
                                         LevelCase{"normal", Difficulty::Normal, tuning::kNormal},
                                         LevelCase{"hard", Difficulty::Hard, tuning::kHard}),
                         [](const auto& info) { return std::string(info.param.name); });

// Easy is kinder and Hard harsher in every value they scale, so no level is a mix of both.
TEST(LevelTuning, EasyIsKinderAndHardHarsherThanNormalInEveryScaledValue) {
    // True when a is easier than b in all seven values: aliens try to shoot less often and with a
    // lower top chance, the formation waits longer between steps, power-ups come more readily, and
    // the ship may stand still longer. The comparisons are strict, so one equal value is enough to
    // fail.
    auto kinder = [](const tuning::LevelTuning& a, const tuning::LevelTuning& b) {
        return a.alienAttemptsPerSecond < b.alienAttemptsPerSecond &&
               a.alienMaxProbability < b.alienMaxProbability && a.stepDelay > b.stepDelay &&
               a.minStepDelay > b.minStepDelay &&
               a.upgradeAttemptsPerSecond > b.upgradeAttemptsPerSecond &&
               a.upgradeSpawnProb > b.upgradeSpawnProb &&
               a.maxStationarySeconds > b.maxStationarySeconds;
    };
    EXPECT_TRUE(kinder(tuning::kEasy, tuning::kNormal));
    EXPECT_TRUE(kinder(tuning::kNormal, tuning::kHard));
}

}  // namespace
