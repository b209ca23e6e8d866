// The waves of the play scene as it is loaded: each one stands in its grid when it is in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "content/Templates.h"
#include "engine/core/Random.h"
#include "engine/platform/TempFolder.h"
#include "game/Core/Alien.h"
#include "game/Core/ClassicSpawner.h"
#include "support/CombatRecorder.h"

namespace {

using Recorder = combat_test::CombatRecorder<Event::GameEventArgs>;

class PlaySceneWaves : public play_test::PlaySceneFixture {
protected:
    // The same waves, drawn the same way, on every run.
    PlaySceneWaves() {
        engine::Random::SetGlobalSeed(kSeed);
        Load({});
    }

    static constexpr std::uint64_t kSeed = 3;

    std::vector<Core::Alien*> AliensInPlay() {
        std::vector<Core::Alien*> aliens;
        for (Core::Alien* alien : Named("Formation").GetComponentsInChildren<Core::Alien>(false)) {
            // One shot down this frame was pushed by the hit and goes at the end of the frame.
            if (!alien->sceneObject().isDestroyed()) {
                aliens.push_back(alien);
            }
        }
        return aliens;
    }

    // How far the alien farthest from its slot stands from it.
    float LargestOffsetFromTheGrid() {
        engine::Vec3 spawnPoint = Named("SpawnPoint").position();
        float largest = 0;
        for (Core::Alien* alien : AliensInPlay()) {
            engine::Vec3 slot =
                Core::ClassicSpawner::GridPosition(spawnPoint, alien->row, alien->column);
            engine::Vec3 at = alien->sceneObject().position();
            largest = std::max({largest, std::abs(at.x - slot.x), std::abs(at.y - slot.y)});
        }
        return largest;
    }

    // A pattern file holding `bytes`.
    std::string WavesFile(const std::string& bytes) {
        std::string path = folder.File("waves.txt");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Every alien of the wave goes, so that the next one is asked for.
    // Aliens still waiting to appear go too, or they would stand in the next wave.
    void ClearTheField() {
        for (Core::Alien* alien : Named("Formation").GetComponentsInChildren<Core::Alien>(true)) {
            if (!alien->sceneObject().isDestroyed()) {
                alien->Destroy();
            }
        }
    }

    void RunUntilWave(const std::vector<Event::GameEventArgsPtr>& records, std::size_t wave) {
        RunUntil([&] { return records.size() >= wave; }, 60, "the wave standing in place");
    }

    platform_test::TempFolder folder;
};

TEST_F(PlaySceneWaves, EveryWaveStandsExactlyInItsGridWhenItsSpawnIsDone) {
    std::vector<float> offsets;
    std::vector<std::size_t> counts;
    Recorder spawnDone{assets.spawnDone};
    spawnDone.onRaise = [&](const Event::GameEventArgsPtr&) {
        offsets.push_back(LargestOffsetFromTheGrid());
        counts.push_back(AliensInPlay().size());
    };

    for (std::size_t wave = 1; wave <= 4; ++wave) {
        RunUntilWave(spawnDone.records, wave);
        // The wave marches a while, so the formation is mid-step when the next one comes.
        RunFor(2.5);
        ClearTheField();
    }

    ASSERT_EQ(offsets.size(), 4u);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_GT(counts[i], 40u) << "wave " << i + 1;
        EXPECT_NEAR(offsets[i], 0, 1e-4f) << "wave " << i + 1;
    }
}

// The alien kind of the wave's first alien, as the index of its template.
int KindOf(const Core::Alien& alien) {
    const auto& kinds = content::Templates::Get().aliens;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (alien.sceneObject().name() == kinds[k]->name() + "(Clone)") {
            return static_cast<int>(k);
        }
    }
    return -1;
}

TEST_F(PlaySceneWaves, PatternsThatBreakTheRulesAreReportedAtLoadAndLeftOutOfTheWaveOrder) {
    std::string file = WavesFile(
        "0,0,0,0,0,0,0,0,0,0,0\n"
        "0,1,x,0,0,0,0,0,0,0,0\n"
        "1,1,1\n"
        "2,2,2,2,2,2,2,2,2,2,2\n"
        "0,0,0,0,0,9,0,0,0,0,0\n");
    Load({.wavesFile = file});
    ASSERT_EQ(log.count(engine::LogKind::Error), 3);
    for (const char* line : {":2:", ":3:", ":5:"}) {
        EXPECT_TRUE(log.contains(file + line)) << line;
    }

    std::vector<int> kinds;
    Recorder spawnDone{assets.spawnDone};
    spawnDone.onRaise = [&](const Event::GameEventArgsPtr&) {
        kinds.push_back(KindOf(*AliensInPlay().front()));
    };
    for (std::size_t wave = 1; wave <= 4; ++wave) {
        RunUntilWave(spawnDone.records, wave);
        ClearTheField();
    }

    EXPECT_EQ(kinds, (std::vector<int>{0, 2, 0, 2}));
    EXPECT_EQ(log.count(engine::LogKind::Error), 3) << "no spawn request stopped";
}

struct NoWaveCase {
    const char* name;
    const char* file;  // nullptr: the file is missing
    int errors;        // each pattern left out, and the one that says why the game cannot start
};
void PrintTo(const NoWaveCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaySceneWithoutWaves : public PlaySceneWaves,
                              public ::testing::WithParamInterface<NoWaveCase> {};

TEST_P(PlaySceneWithoutWaves, SaysOnceThatTheGameCannotStartAndAsksToQuit) {
    std::string path =
        GetParam().file != nullptr ? WavesFile(GetParam().file) : folder.File("missing.txt");
    int calls = 0;
    testing_support::LogCapture loading;

    Load({.wavesFile = path, .cannotStart = [&] { ++calls; }});
    RunFor(1);

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine.quitRequested());
    int reports = 0;
    for (const auto& line : loading.lines()) {
        reports += line.kind == engine::LogKind::Error &&
                   line.text.find("cannot start") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(loading.count(engine::LogKind::Error), GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaySceneWithoutWaves,
                         ::testing::Values(NoWaveCase{"MissingFile", nullptr, 1},
                                           NoWaveCase{"OnlyBadPatterns",
                                                      "x\n1,2\n\n5,5,5,5,5,5,5,5,5,5,5\n", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
