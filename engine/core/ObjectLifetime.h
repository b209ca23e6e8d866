#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class ComponentList;
class Scene;
class SceneObject;

// The going of destroyed objects: marked during the frame, they exist until its end, then get
// their last hooks with their descendants and leave the scene.
class ObjectLifetime {
public:
    ObjectLifetime(ComponentList& components, const EngineSystems& systems);

    // Marks the object; it goes at the next ProcessDestroys.
    void Destroy(SceneObject& object);
    // Removes the marked objects, and those that their hooks mark meanwhile.
    void ProcessDestroys(Scene& scene);
    // Removes every object of the scene, and those that their hooks create meanwhile.
    void RemoveAll(Scene& scene);

private:
    void RemoveNow(Scene& scene, std::vector<SceneObject*> roots);
    void RemoveOrphans(Scene& scene);

    ComponentList& components_;
    const EngineSystems& systems_;
    std::vector<Ref<SceneObject>> pending_;
};

}  // namespace engine
