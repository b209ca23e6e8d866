#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Engine;

// The objects of the loaded scene, in creation order, and the assets it uses.
class Scene {
public:
    Scene(Engine& engine, int index, std::string name);

    int index() const { return index_; }
    const std::string& name() const { return name_; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Keeps the asset for the life of the scene; its load hook runs once when the scene loads,
    // however often the scene's parts ask for it.
    template <class T>
    std::shared_ptr<T> Use(std::shared_ptr<T> asset) {
        if (std::find(assets_.begin(), assets_.end(), asset) == assets_.end()) {
            assets_.push_back(asset);
        }
        return asset;
    }
    const std::vector<std::shared_ptr<Asset>>& assets() const { return assets_; }

    const std::vector<std::shared_ptr<SceneObject>>& objects() const { return objects_; }
    // The first object with this name, or nullptr.
    SceneObject* Find(const std::string& name) const;

private:
    friend class Engine;
    friend class ObjectLifetime;

    Engine& engine_;
    int index_;
    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<std::shared_ptr<Asset>> assets_;
};

}  // namespace engine
