#pragma once

#include "game/Skillshot/SkillshotBase.h"

namespace Skillshot {

// Every alien kill. Rules placed after it never see one.
class SkillshotRegular : public SkillshotBase {
public:
    bool IsSkillshot(const Event::GameEventArgsPtr& eventArgs) override;
};

}  // namespace Skillshot
