#include "engine/core/Engine.h"

#include <algorithm>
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
    scene_ = std::make_unique<Scene>(*this, -1, "empty");
}

Engine::~Engine() {
    UnloadScene();
    for (auto& s : sequences_) {
        if (s->handle) {
            s->handle.destroy();
        }
    }
    sequences_.clear();
    timers_.clear();
    // Systems go in reverse order, so later ones may use earlier ones to the end.
    while (!systems_.empty()) {
        systems_.pop_back();
    }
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
    builders_[index] = {std::move(name), std::move(builder)};
}

void Engine::LoadScene(int index) {
    pendingLoad_ = index;
}

void Engine::LoadSceneNow(int index) {
    // Tearing the scene down under a running hook would free the hook's own component.
    if (inFrame_) {
        LoadScene(index);
        return;
    }
    auto found = builders_.find(index);
    if (found == builders_.end()) {
        Log::Error("no scene with index " + std::to_string(index));
        return;
    }
    UnloadScene();
    scene_ = std::make_unique<Scene>(*this, index, found->second.first);
    ++suspended_;
    try {
        found->second.second(*scene_);
    } catch (...) {
        ReportEscapedException(nullptr, "scene builder", std::current_exception());
    }
    --suspended_;
    for (auto& asset : scene_->assets_) {
        asset->OnLoad();
    }
    // Objects may be added by hooks while we walk: walk a snapshot of the top level.
    std::vector<Ref<SceneObject>> roots;
    for (auto& o : scene_->objects_) {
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
    try {
        tmpl.builder()(object);
    } catch (...) {
        ReportEscapedException(nullptr, "template builder", std::current_exception());
    }
    object.setRotation(rotation);
    object.setPosition(position);
    if (parent != nullptr) {
        object.SetParent(parent, worldPositionStays);
        if (!worldPositionStays) {
            object.setLocalPosition(position);
            object.setLocalRotation(rotation);
        }
    }
    object.activeSelf_ = tmpl.active();
    --suspended_;
    if (!lifecycleSuspended()) {
        object.RefreshLifecycle();
    }
    return object;
}

void Engine::Destroy(SceneObject& object) {
    if (object.destroyPending_) {
        return;
    }
    object.destroyPending_ = true;
    pendingDestroy_.emplace_back(&object);
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
    Ref<SceneObject> target(&object);
    Invoke(delaySeconds, [target] {
        if (SceneObject* o = target.tryGet()) {
            Engine::Get().Destroy(*o);
        }
    });
}

TimerHandle Engine::Invoke(float delaySeconds, std::function<void()> call, const Object* owner) {
    Timer timer{
        nextTimerId_++, Time::timeAsDouble() + delaySeconds, std::move(call), {}, owner != nullptr};
    if (owner != nullptr) {
        timer.owner = owner->weak_from_this();
    }
    timers_.push_back(std::move(timer));
    return TimerHandle{timers_.back().id};
}

void Engine::CancelInvoke(TimerHandle handle) {
    std::erase_if(timers_, [&](const Timer& t) { return t.id == handle.id; });
}

void Engine::Frame(float realDelta) {
    inFrame_ = true;
    Time::BeginFrame(realDelta);
    for (auto& s : systems_) {
        s->BeginFrame();
    }
    RunPhysics();
    StartComponents();
    UpdateComponents();
    ResumeSequences();
    RunDueTimers();
    for (auto& s : systems_) {
        s->Render();
    }
    ProcessDestroys();
    inFrame_ = false;
    if (pendingLoad_) {
        int index = *pendingLoad_;
        pendingLoad_.reset();
        LoadSceneNow(index);
    }
}

void Engine::RunFrames(int count, float realDelta) {
    for (int i = 0; i < count; ++i) {
        Frame(realDelta);
    }
}

void Engine::RunSeconds(float seconds, float realDelta) {
    double end = Time::realTimeAsDouble() + seconds - Time::kDueTolerance;
    while (Time::realTimeAsDouble() < end) {
        Frame(realDelta);
    }
}

void Engine::RunPhysics() {
    physicsAccumulator_ += Time::deltaTime();
    float frameDelta = Time::deltaTime();
    while (physicsAccumulator_ >= Time::kFixedDeltaTime - Time::kDueTolerance) {
        physicsAccumulator_ -= Time::kFixedDeltaTime;
        Time::SetDelta(Time::kFixedDeltaTime);
        ForEachLive("PhysicsUpdate", [](Component& c) {
            if (c.started_) {
                c.PhysicsUpdate();
            }
        });
        for (auto& s : systems_) {
            s->FixedStep(Time::kFixedDeltaTime);
        }
    }
    Time::SetDelta(frameDelta);
}

void Engine::ForEachLive(const char* hook, const std::function<void(Component&)>& f) {
    // Components added during the pass wait for the next frame.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->live_) {
            Guarded(c, hook, [&] { f(*c); });
        }
    }
}

void Engine::StartComponents() {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->live_ && !c->started_) {
            c->started_ = true;
            Guarded(c, "OnStart", [&] { c->OnStart(); });
        }
    }
}

void Engine::UpdateComponents() {
    ForEachLive("Update", [](Component& c) {
        if (c.started_) {
            c.Update();
        }
    });
}

void Engine::Register(Component& component) {
    components_.push_back(&component);
}

SequenceHandle Engine::StartSequence(Component& owner, Sequence sequence) {
    if (!sequence.valid()) {
        return {};
    }
    if (!owner.live_) {
        Log::Error("cannot start a sequence on " + owner.Describe() +
                   ": it is inactive or disabled");
        return {};
    }
    auto running = std::make_unique<RunningSequence>();
    running->id = nextSequenceId_++;
    running->handle = sequence.Release();
    running->owner = &owner;
    RunningSequence& ref = *running;
    sequences_.push_back(std::move(running));
    SequenceHandle handle{ref.id};
    Advance(ref);
    return handle;
}

void Engine::Advance(RunningSequence& s) {
    s.resuming = true;
    s.handle.resume();
    s.resuming = false;
    auto& promise = s.handle.promise();
    if (promise.error) {
        ReportEscapedException(s.owner, "sequence", promise.error);
        promise.error = nullptr;
    }
    if (s.handle.done() || s.owner == nullptr) {
        Finish(s);
    }
}

void Engine::Finish(RunningSequence& s) {
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    s.owner = nullptr;
}

void Engine::StopSequence(SequenceHandle handle) {
    for (auto& s : sequences_) {
        if (s->id == handle.id && s->handle) {
            // A sequence that stops itself is destroyed once its step returns.
            if (s->resuming) {
                s->owner = nullptr;
            } else {
                Finish(*s);
            }
            return;
        }
    }
}

void Engine::StopSequencesOf(const Component& owner) {
    for (auto& s : sequences_) {
        if (s->owner == &owner && s->handle) {
            if (s->resuming) {
                s->owner = nullptr;
            } else {
                Finish(*s);
            }
        }
    }
}

std::size_t Engine::runningSequenceCount() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                                  [](auto& s) { return s->handle && s->owner; }));
}

void Engine::ResumeSequences() {
    ++sequencePasses_;
    std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningSequence& s = *sequences_[i];
        if (s.handle && s.owner != nullptr && !s.resuming && s.handle.promise().ready()) {
            Advance(s);
        }
    }
    --sequencePasses_;
    CompactSequences();
}

void Engine::CompactSequences() {
    if (sequencePasses_ > 0) {
        return;
    }
    std::erase_if(sequences_, [](const auto& s) { return !s->handle && !s->resuming; });
}

void Engine::RunDueTimers() {
    double now = Time::timeAsDouble() + Time::kDueTolerance;
    // One at a time, earliest first, so that a call may cancel another due in this frame; calls
    // asked for meanwhile wait for the next frame.
    std::uint64_t askedBefore = nextTimerId_;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->id < askedBefore && it->due <= now &&
                (next == timers_.end() || it->due < next->due)) {
                next = it;
            }
        }
        if (next == timers_.end()) {
            return;
        }
        Timer timer = std::move(*next);
        timers_.erase(next);
        if (!timer.hasOwner || !timer.owner.expired()) {
            Guarded(nullptr, "delayed call", [&] { timer.call(); });
        }
    }
}

void Engine::ProcessDestroys() {
    while (!pendingDestroy_.empty()) {
        std::vector<SceneObject*> roots;
        for (auto& ref : pendingDestroy_) {
            if (SceneObject* o = ref.tryGet(); o != nullptr && !o->removed_) {
                roots.push_back(o);
            }
        }
        pendingDestroy_.clear();
        RemoveNow(std::move(roots));
    }
}

void Engine::RemoveNow(std::vector<SceneObject*> roots) {
    std::vector<SceneObject*> subtree;
    std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        if (o->removed_) {
            return;
        }
        o->removed_ = true;
        o->destroyPending_ = true;
        subtree.push_back(o);
        for (SceneObject* child : o->children_) {
            collect(child);
        }
    };
    for (SceneObject* root : roots) {
        collect(root);
    }
    // Keep every going object alive until the other parties have heard of its going.
    std::vector<std::shared_ptr<Object>> graveyard;
    for (SceneObject* o : subtree) {
        graveyard.push_back(o->shared_from_this());
    }
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            o->RefreshComponent(*o->components_[i], false);
        }
    }
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_) {
                Guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
            }
        }
    }
    for (auto& s : systems_) {
        s->AfterRemoval();
    }
    // Hooks may have moved a going object under one that stays: it leaves that parent too.
    for (SceneObject* o : subtree) {
        if (o->parent_ != nullptr && !o->parent_->removed_) {
            auto& siblings = o->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
            o->parent_ = nullptr;
        }
    }
    RemoveOrphans();
    std::erase_if(components_, [](Component* c) { return c->owner_->removed_; });
    std::erase_if(scene_->objects_, [](const auto& o) { return o->removed_; });
}

void Engine::RemoveOrphans() {
    // Hooks may have put new objects under going ones: they go with them.
    std::vector<SceneObject*> orphans;
    for (auto& o : scene_->objects_) {
        if (!o->removed_ && o->parent_ != nullptr && o->parent_->removed_) {
            orphans.push_back(o.get());
        }
    }
    if (!orphans.empty()) {
        RemoveNow(std::move(orphans));
    }
}

void Engine::UnloadScene() {
    if (!scene_) {
        return;
    }
    ProcessDestroys();
    // Hooks of the going objects may create others, which belong to this scene too.
    while (!scene_->objects_.empty()) {
        std::vector<SceneObject*> roots;
        for (auto& o : scene_->objects_) {
            if (o->parent() == nullptr) {
                roots.push_back(o.get());
            }
        }
        RemoveNow(std::move(roots));
        ProcessDestroys();
    }
    // Delayed calls without an owner belong to the scene that asked for them.
    timers_.clear();
    physicsAccumulator_ = 0;
}

void Engine::SetFocus(bool focused) {
    ForEachLive("OnFocusChanged", [focused](Component& c) { c.OnFocusChanged(focused); });
}

void Engine::Shutdown() {
    ForEachLive("OnQuit", [](Component& c) { c.OnQuit(); });
    UnloadScene();
}

}  // namespace engine
