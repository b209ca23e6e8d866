/*
 * Ties the parts of the running program together: one current scene, the components and their
 * hooks, timers, sequences and systems, all reached through a single global engine. Frame drives
 * everything, and a scene change asked for during a frame waits until that frame is over. While
 * scenes and templates are being built, a counter suspends the lifecycle, so that hooks do not
 * meet half-made objects.
 */
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine() {
    if (current != nullptr) {
        throw std::logic_error("only one engine may run at a time");
    }
    current = this;
    Time::Reset();
    // There is a scene from the start, since CreateObject and Frame use scene_ without testing it.
    scene_ = std::make_unique<Scene>(*this, -1, "empty");
}

Engine::~Engine() {
    // The scene goes first, and `current` is cleared last, so that code run by the teardown can
    // still call Engine::Get().
    UnloadScene();
    sequences_.Clear();
    timers_.Clear();
    // Systems go in reverse order, so later ones may use earlier ones to the end.
    while (!systems_.empty()) {
        systemFound_.clear();
        systems_.pop_back();
    }
    systemFound_.clear();
    current = nullptr;
}

Engine& Engine::Get() {
    if (current == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    scenes_.Register(index, std::move(name), std::move(builder));
}

void Engine::LoadScene(int index) {
    scenes_.Request(index);
}

void Engine::LoadSceneNow(int index) {
    // Tearing the scene down under a running hook would free the hook's own component.
    if (inFrame_) {
        LoadScene(index);
        return;
    }
    // Checked before the unloading, so that an unknown index leaves the present scene as it is.
    if (!scenes_.Has(index)) {
        Log::Error("no scene with index " + std::to_string(index));
        return;
    }
    UnloadScene();
    scene_ = std::make_unique<Scene>(*this, index, scenes_.NameOf(index));
    // A counter rather than a flag, because calls nest: an Instantiate within the builder raises
    // it from 1 to 2 and back to 1, and the lifecycle stays suspended until the whole scene is
    // built.
    ++suspended_;
    scenes_.Build(*scene_);
    --suspended_;
    SceneLoader::Activate(*scene_);
}

void Engine::UnloadScene() {
    if (!scene_) {
        return;
    }
    lifetime_.RemoveAll(*scene_);
    // Delayed calls without an owner belong to the scene that asked for them.
    timers_.Clear();
    frame_.ResetPhysics();
}

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(std::move(name));
    object->engine_ = this;
    SceneObject& ref = *object;
    scene_->objects_.push_back(std::move(object));
    if (parent != nullptr) {
        ++suspended_;
        ref.SetParent(parent, false);
        --suspended_;
    }
    return ref;
}

SceneObject& Engine::Instantiate(const Template& tmpl, Vec3 position, Quat rotation,
                                 SceneObject* parent, bool worldPositionStays) {
    ++suspended_;
    SceneObject& object = CreateObject(tmpl.name() + "(Clone)");
    // A builder that throws is reported and the object kept with whatever it had by then. Catching
    // here also ensures that the suspension is lifted again below.
    try {
        tmpl.builder()(object);
    } catch (...) {
        ReportEscapedException(nullptr, "template builder", std::current_exception());
    }
    object.setRotation(rotation);
    object.setPosition(position);
    if (parent != nullptr) {
        object.SetParent(parent, worldPositionStays);
        // Without worldPositionStays the same values are set again, now relative to the parent.
        // For position (0, 2, 0) under an unrotated, unscaled parent at (5, 0, 0), the object ends
        // at (5, 2, 0) in the world; with it, at (0, 2, 0).
        if (!worldPositionStays) {
            object.setLocalPosition(position);
            object.setLocalRotation(rotation);
        }
    }
    // Set while still suspended, so that an object from an inactive template does not go live for
    // a moment.
    object.activeSelf_ = tmpl.active();
    --suspended_;
    // Inside an outer build the refresh is left to whoever lifts the last suspension.
    if (!lifecycleSuspended()) {
        object.RefreshLifecycle();
    }
    return object;
}

void Engine::Destroy(SceneObject& object) {
    lifetime_.Destroy(object);
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
    // The object may be gone before the delay ends, so the call holds a Ref and does nothing when
    // that no longer finds it.
    Ref<SceneObject> target(&object);
    Invoke(delaySeconds, [target] {
        if (SceneObject* o = target.tryGet()) {
            Engine::Get().Destroy(*o);
        }
    });
}

TimerHandle Engine::Invoke(float delaySeconds, std::function<void()> call, const Object* owner) {
    return timers_.Invoke(delaySeconds, std::move(call), owner);
}

void Engine::CancelInvoke(TimerHandle handle) {
    timers_.Cancel(handle);
}

void Engine::Frame(float realDelta) {
    inFrame_ = true;
    frame_.Run(realDelta, *scene_);
    inFrame_ = false;
    // Taken only after inFrame_ is false again; otherwise LoadSceneNow would merely file the
    // request anew.
    if (auto index = scenes_.TakeRequest()) {
        LoadSceneNow(*index);
    }
}

void Engine::RunFrames(int count, float realDelta) {
    for (int i = 0; i < count; ++i) {
        Frame(realDelta);
    }
}

void Engine::RunSeconds(float seconds, float realDelta) {
    // The tolerance brings the end slightly forward, so that a clock short of it by a rounding
    // error does not cost an extra frame.
    double end = Time::realTimeAsDouble() + seconds - Time::kDueTolerance;
    while (Time::realTimeAsDouble() < end) {
        Frame(realDelta);
    }
}

void Engine::SetFocus(bool focused) {
    components_.FocusChanged(focused);
}

void Engine::Shutdown() {
    // Quit reaches live components only, so it has to come before the unloading.
    components_.Quit();
    UnloadScene();
}

SequenceHandle Engine::StartSequence(Component& owner, Sequence sequence) {
    return sequences_.Start(owner, std::move(sequence));
}

void Engine::StopSequence(SequenceHandle handle) {
    sequences_.Stop(handle);
}

void Engine::StopSequencesOf(const Component& owner) {
    sequences_.StopAllOf(owner);
}

}  // namespace engine
