#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "game/Event/IEventListener.h"

namespace Event {

// A channel: an asset that delivers each record raised on it to its registered listeners, first
// to those for all senders, then to those for the record's sender, the last registered first.
// Listeners are addressed by position while a raise walks the live lists, so listeners may
// register and unregister from inside their handlers.
template <class T>
class GenericEvent : public engine::Asset {
public:
    using Listener = IEventListener<T>;

    using engine::Asset::Asset;

    void Raise(const std::shared_ptr<T>& eventArgs) {
        for (std::size_t i = eventListeners.size(); i-- > 0;) {
            if (i < eventListeners.size()) {
                eventListeners[i]->OnEventRaised(eventArgs);
            }
        }
        if (!eventArgs || eventArgs->senderId == 0) {
            return;
        }
        auto entry = instanceEventListeners.find(eventArgs->senderId);
        if (entry == instanceEventListeners.end()) {
            return;
        }
        // Map entries are never erased, so this reference stays valid through nested raises.
        const std::vector<Listener*>& list = entry->second;
        for (std::size_t j = list.size(); j-- > 0;) {
            if (j < list.size()) {
                list[j]->OnEventRaised(eventArgs);
            }
        }
    }

    void RegisterListener(Listener* listener) { AddOnce(eventListeners, listener); }
    void UnregisterListener(Listener* listener) { Remove(eventListeners, listener); }
    void RegisterInstanceListener(const engine::SceneObject& instance, Listener* listener) {
        AddOnce(instanceEventListeners[instance.id()], listener);
    }
    void UnregisterInstanceListener(const engine::SceneObject& instance, Listener* listener) {
        auto entry = instanceEventListeners.find(instance.id());
        if (entry != instanceEventListeners.end()) {
            Remove(entry->second, listener);
        }
    }

    // Not saved with the asset: every run starts with no listeners.
    std::vector<Listener*> eventListeners;
    std::unordered_map<std::uint64_t, std::vector<Listener*>> instanceEventListeners;
    // Every generic listener responding to a raise logs a line.
    bool Debug = false;

private:
    static void AddOnce(std::vector<Listener*>& list, Listener* listener) {
        if (std::find(list.begin(), list.end(), listener) == list.end()) {
            list.push_back(listener);
        }
    }
    static void Remove(std::vector<Listener*>& list, Listener* listener) {
        auto found = std::find(list.begin(), list.end(), listener);
        if (found != list.end()) {
            list.erase(found);
        }
    }
};

}  // namespace Event
