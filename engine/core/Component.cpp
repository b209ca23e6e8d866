/*
 * Passes a component's requests on: a change of its enabled flag goes to the owning object, and
 * its sequences go to the running Engine, which keeps them under this component as owner.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

std::string TypeName(const Component& c) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(c).name());
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without an owner, or while the lifecycle is suspended, only the flag changes. Otherwise the
    // owner refreshes the component at once.
    if (owner_ != nullptr && !owner_->engine_->lifecycleSuspended()) {
        owner_->RefreshComponent(*this, owner_->activeInHierarchy() && !owner_->removed_);
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return Engine::Get().StartSequence(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    Engine::Get().StopSequence(handle);
}

void Component::StopAllSequences() {
    Engine::Get().StopSequencesOf(*this);
}

std::string Component::Describe() const {
    std::string object = owner_ != nullptr ? owner_->name() : std::string("no object");
    return TypeName(*this) + " on '" + object + "'";
}

}  // namespace engine
