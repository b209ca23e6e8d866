#pragma once

#include <functional>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class SceneObject;

// An authored object description that the engine copies into the scene at run time. The
// builder fills a fresh object (components, children, values) before any hook runs.
class Template : public Asset {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template(std::string name, Builder builder, bool active = true)
        : Asset(std::move(name)), builder_(std::move(builder)), active_(active) {}

    const Builder& builder() const { return builder_; }
    bool active() const { return active_; }

private:
    Builder builder_;
    bool active_;
};

}  // namespace engine
