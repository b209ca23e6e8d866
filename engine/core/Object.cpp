/*
 * Numbers objects in order of construction, counting up from 1.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t nextId = 1;
}

Object::Object() : id_(nextId++) {}

Object::~Object() = default;

}  // namespace engine
