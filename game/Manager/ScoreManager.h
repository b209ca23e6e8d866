#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Core/IntValue.h"
#include "game/Event/GameEvent.h"
#include "game/Event/SkillshotEventArgs.h"

namespace Manager {

// Keeps the score, the sum of the points of every skill event of the game, and submits it to
// the leaderboard at game over unless the player has switched the game services off.
class ScoreManager : public engine::Component {
public:
    std::shared_ptr<Event::GameEvent> ScoreChangedEvent;
    engine::Ref<Core::IntValue> ScoreHolder;
    // The game-services switch in the preferences: 1 means off, anything else on.
    std::string gpPrefKey = "GooglePlay";

    void OnSkillEventDone(const Event::SkillshotEventArgsPtr& eventArgs);
    // Every announcement signs in and reports again; the record is not read.
    void OnGameOver(const Event::GameEventArgsPtr& eventArgs);
};

}  // namespace Manager
