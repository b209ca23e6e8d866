#pragma once

#include <fmt/format.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ResponseList.h"
#include "engine/core/SceneObject.h"
#include "game/Event/GenericEvent.h"
#include "game/Event/IEventListener.h"

namespace Event {

// Hears one channel while enabled, for all senders or for its own object only, and passes each
// record to the handlers bound in `Response`.
template <class T>
class GenericEventListener : public IEventListener<T>, public engine::Component {
public:
    using Channel = GenericEvent<T>;

    std::shared_ptr<Channel> Event;
    bool InstanceListener = false;
    engine::ResponseList<const std::shared_ptr<T>&> Response;

    void OnEventRaised(const std::shared_ptr<T>& eventArgs) override {
        const Channel* heard = Heard();
        if (heard != nullptr && heard->Debug) [[unlikely]] {
            LogResponding(*heard);
        }
        Response.Invoke(eventArgs);
    }

protected:
    void OnEnable() override {
        if (!Event) {
            engine::Log::Error(sceneObject().name());
            return;
        }
        RegisterWith(Event, InstanceListener);
    }

    void OnDisable() override { Unregister(); }

    // Remembers where it registered, so that disabling undoes exactly that even when `Event` or
    // `InstanceListener` changed meanwhile: a channel must never keep a listener that is gone.
    void RegisterWith(std::shared_ptr<Channel> channel, bool perSender) {
        registeredWith_ = std::move(channel);
        registeredPerSender_ = perSender;
        if (perSender) {
            registeredWith_->RegisterInstanceListener(sceneObject(), this);
        } else {
            registeredWith_->RegisterListener(this);
        }
    }

    void Unregister() {
        if (!registeredWith_) {
            return;
        }
        if (registeredPerSender_) {
            registeredWith_->UnregisterInstanceListener(sceneObject(), this);
        } else {
            registeredWith_->UnregisterListener(this);
        }
        registeredWith_.reset();
    }

private:
    // The channel that delivers the raise is the one registered with, whatever `Event` holds
    // now; a call from outside any channel goes by `Event`.
    const Channel* Heard() const { return registeredWith_ ? registeredWith_.get() : Event.get(); }

    // Kept out of the raise path, which runs many times a frame.
    [[gnu::cold, gnu::noinline]] void LogResponding(const Channel& heard) const {
        engine::Log::Info(
            fmt::format("{0} responding to {1} event", sceneObject().name(), heard.name()));
    }

    std::shared_ptr<Channel> registeredWith_;
    bool registeredPerSender_ = false;
};

}  // namespace Event
