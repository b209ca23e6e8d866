#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Skillshot {

// One kind of skill event: its label and its points. The rule component that recognises the
// event is also its record, so listeners read label and points as the rule's state is at the
// moment they are told; rules whose label or points depend on that state override the getters.
class SkillEvent : public engine::Component {
public:
    std::string Repr;
    std::int32_t Points = 0;

    virtual std::string GetRepr() const { return Repr; }
    virtual std::int32_t GetPoints() const { return Points; }
};

}  // namespace Skillshot
