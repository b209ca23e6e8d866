#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ObjectLifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Template.h"
#include "engine/core/TimerQueue.h"
#include "engine/core/TypeSlot.h"
#include "engine/core/Vector.h"

namespace engine {

// The runtime: the loaded scene, the frame, sequences, delayed calls and the systems. One engine
// is current at a time; components reach it through Engine::Get(). Each of those parts has a
// class of its own; this one holds them together and is what the rest of the game sees.
class Engine {
public:
    using SceneBuilder = SceneLoader::SceneBuilder;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Get();
    static bool HasCurrent();

    // Systems run in the order they were added.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        systemFound_.clear();
        return ref;
    }
    // The first system of type T, or nullptr. Asked every frame by many components, so the
    // answer is remembered until the systems change.
    template <class T>
    T* GetSystem() const {
        const std::size_t slot = TypeSlot::Of<T>();
        for (const auto& [found, system] : systemFound_) {
            if (found == slot) {
                return static_cast<T*>(system);
            }
        }
        T* first = nullptr;
        for (auto& s : systems_) {
            if ((first = dynamic_cast<T*>(s.get())) != nullptr) {
                break;
            }
        }
        systemFound_.emplace_back(slot, first);
        return first;
    }

    // Scenes by index.
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    bool HasScene(int index) const { return scenes_.Has(index); }
    std::map<int, std::string> SceneNames() const { return scenes_.Names(); }
    // Loads at the end of the current frame.
    void LoadScene(int index);
    // Loads at once; for start-up and tests, never from inside a frame.
    void LoadSceneNow(int index);
    Scene& scene() { return *scene_; }

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Copies the template at a world position and rotation, at the top level or under
    // `parent` (keeping the world position or not). The copy's name is the template's name
    // followed by "(Clone)".
    SceneObject& Instantiate(const Template& tmpl, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr, bool worldPositionStays = true);
    // Removes the object and its descendants at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(SceneObject& object, float delaySeconds);

    // Calls `call` once, `delaySeconds` of game time from now, unless cancelled first or unless
    // `owner` is gone by then.
    TimerHandle Invoke(float delaySeconds, std::function<void()> call,
                       const Object* owner = nullptr);
    void CancelInvoke(TimerHandle handle);

    // One frame of `realDelta` seconds of real time (capped at a third of a second).
    void Frame(float realDelta);
    void RunFrames(int count, float realDelta = 1.0f / 60.0f);
    void RunSeconds(float seconds, float realDelta = 1.0f / 60.0f);

    void SetFocus(bool focused);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Quit hooks, then the scene's removal with all its hooks.
    void Shutdown();

    // Used by components.
    SequenceHandle StartSequence(Component& owner, Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopSequencesOf(const Component& owner);

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component& component) { components_.Add(component); }
    void Revive(Component& component) { components_.Revive(component); }
    bool lifecycleSuspended() const { return suspended_ > 0; }
    void UnloadScene();

    EngineSystems systems_;
    mutable std::vector<std::pair<std::size_t, void*>> systemFound_;
    ComponentList components_;
    SequenceRunner sequences_;
    TimerQueue timers_;
    ObjectLifetime lifetime_{components_, systems_};
    FrameLoop frame_{systems_, components_, sequences_, timers_, lifetime_};
    SceneLoader scenes_;
    std::unique_ptr<Scene> scene_;
    int suspended_ = 0;
    bool quitRequested_ = false;
    bool inFrame_ = false;
};

}  // namespace engine
