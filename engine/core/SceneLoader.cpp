/*
 * Maps scene indices to names and builders, and takes a scene through its two loading steps: the
 * builder fills it, then activation loads its assets and refreshes its top-level objects.
 */
#include "engine/core/SceneLoader.h"

#include <exception>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::map<int, std::string> SceneLoader::Names() const {
    std::map<int, std::string> names;
    for (const auto& [index, scene] : scenes_) {
        names[index] = scene.first;
    }
    return names;
}

void SceneLoader::Register(int index, std::string name, SceneBuilder builder) {
    // Registering an index again replaces both its name and its builder.
    scenes_[index] = {std::move(name), std::move(builder)};
}

void SceneLoader::Build(Scene& scene) const {
    try {
        // An index that was never registered makes at() throw, which is reported just like a
        // failing builder.
        scenes_.at(scene.index()).second(scene);
    } catch (...) {
        ReportEscapedException(nullptr, "scene builder", std::current_exception());
    }
}

void SceneLoader::Activate(Scene& scene) {
    for (auto& asset : scene.assets()) {
        asset->OnLoad();
    }
    // Objects may be added by hooks while we walk: walk a snapshot of the top level.
    std::vector<Ref<SceneObject>> roots;
    // Children are left out because RefreshLifecycle() reaches them through their root.
    for (auto& o : scene.objects()) {
        if (o->parent() == nullptr) {
            roots.emplace_back(o.get());
        }
    }
    for (auto& root : roots) {
        if (SceneObject* o = root.tryGet()) {
            o->RefreshLifecycle();
        }
    }
}

}  // namespace engine
