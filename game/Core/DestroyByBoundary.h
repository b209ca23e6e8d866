#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Core {

// Removes a flying object as soon as it has left the play area, a trigger region whose object
// carries `BoundaryTag`.
class DestroyByBoundary : public engine::Component {
public:
    std::string BoundaryTag = "ActionBoundary";
    bool IsComponentEnabled = true;

protected:
    void OnOverlapExit(engine::SceneObject& other) override;
};

}  // namespace Core
