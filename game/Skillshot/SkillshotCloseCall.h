#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Skillshot/SkillshotBase.h"

namespace Skillshot {

// An alien killed when it is already low: at or below the height of the close-call line.
class SkillshotCloseCall : public SkillshotBase {
public:
    // Its world height is the close-call line.
    engine::Ref<engine::SceneObject> Threshold;

    bool IsSkillshot(const Event::GameEventArgsPtr& eventArgs) override;
};

}  // namespace Skillshot
