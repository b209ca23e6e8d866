#include "game/Manager/ScoreManager.h"

#include "engine/core/Required.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Preferences.h"
#include "game/Services/GPGSIds.h"
#include "game/Skillshot/SkillEvent.h"

namespace Manager {

void ScoreManager::OnSkillEventDone(const Event::SkillshotEventArgsPtr& eventArgs) {
    Core::IntValue& score = engine::Required(ScoreHolder, "ScoreHolder");
    score.SetValue(score.Value() + eventArgs->SkillEvent()->GetPoints());
    engine::Required(ScoreChangedEvent, "ScoreChangedEvent")
        .Raise(std::make_shared<Event::GameEventArgs>(&sceneObject(), eventArgs->time));
}

void ScoreManager::OnGameOver(const Event::GameEventArgsPtr& /*eventArgs*/) {
    if (engine::Preferences::Current().GetInt(gpPrefKey) == 1) {
        return;
    }
    // The score is read when the sign-in answers, whatever it has become by then; a scene
    // that has gone meanwhile has no score to send.
    engine::Ref<Core::IntValue> holder = ScoreHolder;
    engine::GameServices::Current().SignIn([holder](bool success) {
        if (!success || !holder.exists()) {
            return;
        }
        engine::GameServices::Current().ReportScore(static_cast<std::int64_t>(holder->Value()),
                                                    GPGSIds::leaderboard_leaderboard,
                                                    [](bool /*success*/) {});
    });
}

}  // namespace Manager
