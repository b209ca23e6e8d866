/*
 * Passes object creation on to the engine and finds objects by a linear search in list order,
 * skipping destroyed ones so that they don't hide a later namesake.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, int index, std::string name)
    : engine_(engine), index_(index), name_(std::move(name)) {}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return engine_.CreateObject(std::move(name), parent);
}

SceneObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_) {
        if (o->name() == name && !o->isDestroyed()) {
            return o.get();
        }
    }
    return nullptr;
}

}  // namespace engine
