/*
 * Specialises the value holder for a shared, read-only skill event, which needs only a forward
 * declaration.
 */
#pragma once

#include <memory>

#include "game/Core/ValueHolder.h"

namespace Skillshot {
class SkillEvent;
}

namespace Core {

class SkillEventValue : public ValueHolder<std::shared_ptr<const Skillshot::SkillEvent>> {};

}  // namespace Core
