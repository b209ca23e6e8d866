#include "game/Services/ScoreFactsRecorder.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/GameServices.h"

namespace Services {

void ScoreFactsRecorder::OnCreate() {
    startTime = engine::Time::timeAsDouble();
}

void ScoreFactsRecorder::OnSpawnStart(const Event::GameEventArgsPtr& /*args*/) {
    ++wavesReached;
}

void ScoreFactsRecorder::OnGameOver(const Event::GameEventArgsPtr& args) {
    engine::GameServices::Current().SetScoreDetails(
        {engine::Random::globalSeed(), wavesReached, args->time - startTime});
}

}  // namespace Services
