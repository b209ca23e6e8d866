/*
 * Looks properties up without adding them, so reading a missing one leaves HasFloat false.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property, float fallback) const {
    auto found = floats_.find(property);
    return found != floats_.end() ? found->second : fallback;
}

}  // namespace engine
