// The waves of the play scene as it is loaded: each one stands in its grid when it is in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "game/Core/Alien.h"
#include "game/Core/ClassicSpawner.h"
#include "support/CombatRecorder.h"

namespace {

using Recorder = combat_test::CombatRecorder<Event::GameEventArgs>;

class PlaySceneWaves : public play_test::PlaySceneFixture {
protected:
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

    void RunUntilWave(const std::vector<Event::GameEventArgsPtr>& records, std::size_t wave) {
        RunUntil([&] { return records.size() >= wave; }, 60, "the wave standing in place");
    }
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
        for (Core::Alien* alien : AliensInPlay()) {
            alien->Destroy();
        }
    }

    ASSERT_EQ(offsets.size(), 4u);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_GT(counts[i], 40u) << "wave " << i + 1;
        EXPECT_NEAR(offsets[i], 0, 1e-4f) << "wave " << i + 1;
    }
}

}  // namespace
