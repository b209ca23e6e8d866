#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"

namespace engine {

// Identifies a delayed call so that it can be cancelled.
struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The runtime: the loaded scene, the frame, sequences, delayed calls and the systems. One engine
// is current at a time; components reach it through Engine::Get().
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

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
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                return t;
            }
        }
        return nullptr;
    }

    // Scenes by index.
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    bool HasScene(int index) const { return builders_.count(index) != 0; }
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
    std::size_t runningSequenceCount() const;

private:
    friend class SceneObject;
    friend class Component;

    struct RunningSequence {
        std::uint64_t id;
        Sequence::Handle handle;
        Component* owner;
        bool resuming = false;
    };
    struct Timer {
        std::uint64_t id;
        double due;
        std::function<void()> call;
        std::weak_ptr<const Object> owner;
        bool hasOwner;
    };

    void Register(Component& component);
    bool lifecycleSuspended() const { return suspended_ > 0; }
    void RunPhysics();
    void StartComponents();
    void UpdateComponents();
    void ResumeSequences();
    void Advance(RunningSequence& sequence);
    void Finish(RunningSequence& sequence);
    void CompactSequences();
    void RunDueTimers();
    void ProcessDestroys();
    void RemoveNow(std::vector<SceneObject*> roots);
    void RemoveOrphans();
    void UnloadScene();
    void ForEachLive(const char* hook, const std::function<void(Component&)>& f);

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<int, std::pair<std::string, SceneBuilder>> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingLoad_;
    std::vector<Component*> components_;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    std::vector<Timer> timers_;
    std::uint64_t nextSequenceId_ = 1;
    std::uint64_t nextTimerId_ = 1;
    double physicsAccumulator_ = 0;
    int suspended_ = 0;
    int sequencePasses_ = 0;
    bool quitRequested_ = false;
    bool inFrame_ = false;
};

}  // namespace engine
