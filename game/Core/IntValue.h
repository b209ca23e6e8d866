/*
 * Fixes the ValueHolder template to int and adds nothing of its own.
 */
#pragma once

#include "game/Core/ValueHolder.h"

namespace Core {

class IntValue : public ValueHolder<int> {};

}  // namespace Core
