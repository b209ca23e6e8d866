#include "game/Services/ScoreFactsRecorder.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/GameServices.h"

namespace Services {

namespace {

// The wall clock's nanoseconds and 64 random bits: no two games share a name, even games started
// at once by two runs. The bits come from the machine's entropy, not the game's generators, so
// naming a seeded game leaves its play untouched.
std::string NewGameId() {
    std::random_device entropy;
    std::uint64_t draw = (std::uint64_t{entropy()} << 32) | entropy();
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return fmt::format("{:x}-{:016x}",
                       std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count(),
                       draw);
}

}  // namespace

void ScoreFactsRecorder::OnCreate() {
    startTime = engine::Time::timeAsDouble();
    gameId = NewGameId();
}

void ScoreFactsRecorder::OnSpawnStart(const Event::GameEventArgsPtr& /*args*/) {
    ++wavesReached;
}

void ScoreFactsRecorder::OnGameOver(const Event::GameEventArgsPtr& args) {
    engine::GameServices::Current().SetScoreDetails(
        {engine::Random::globalSeed(), wavesReached, args->time - startTime, gameId, Difficulty});
}

}  // namespace Services
