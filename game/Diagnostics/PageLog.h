#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Diagnostics/RunCounts.h"

namespace Diagnostics {

// Writes down, for the summary, each page of a scene as it comes up: the name of the page's
// object each time another one of `Pages` becomes the active one.
class PageLog : public engine::Component {
public:
    std::shared_ptr<RunCounts> Counts;
    std::vector<engine::Ref<engine::SceneObject>> Pages;

protected:
    void Update() override;

private:
    engine::Ref<engine::SceneObject> shown;
};

}  // namespace Diagnostics
