#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace Core {

// Copies a template next to its object when told to, for effects that follow an event.
class InstantiateComponent : public engine::Component {
public:
    // `template` is a keyword of the language, hence the trailing underscore.
    std::shared_ptr<engine::Template> template_;

    // The copy is a sibling of this object, at its world position, without rotation.
    void Instantiate();
};

}  // namespace Core
