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
class GenericEventListener : public engine::Component, public IEventListener<T> {
public:
    using Channel = GenericEvent<T>;

    std::shared_ptr<Channel> Event;
    bool InstanceListener = false;
    engine::ResponseList<const std::shared_ptr<T>&> Response;

    void OnEventRaised(const std::shared_ptr<T>& eventArgs) override {
        if (Event && Event->Debug) {
            engine::Log::Info(fmt::format("{0} responding to {1} event", sceneObject().name(),
                                          Event->name()));
        }
        Response.Invoke(eventArgs);
    }

protected:
    void OnEnable() override {
        if (!Event) {
            engine::Log::Error(sceneObject().name());
            return;
        }
        if (InstanceListener) {
            Event->RegisterInstanceListener(sceneObject(), this);
        } else {
            Event->RegisterListener(this);
        }
    }

    void OnDisable() override {
        if (!Event) {
            return;
        }
        if (InstanceListener) {
            Event->UnregisterInstanceListener(sceneObject(), this);
        } else {
            Event->UnregisterListener(this);
        }
    }
};

}  // namespace Event
