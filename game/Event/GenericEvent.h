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
// register and unregister from inside their handlers. A sender's entry goes with its last
// listener: senders come and go by the thousand.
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
        // The map's nodes stay put when others are added, and an entry emptied meanwhile is
        // erased only after the outermost raise, so this reference holds through nested raises.
        Raising raising(*this);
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
        if (entry == instanceEventListeners.end()) {
            return;
        }
        Remove(entry->second, listener);
        if (!entry->second.empty()) {
            return;
        }
        if (raising_ > 0) {
            emptied_.push_back(entry->first);
        } else {
            instanceEventListeners.erase(entry);
        }
    }

    // Not saved with the asset: every run starts with no listeners.
    std::vector<Listener*> eventListeners;
    std::unordered_map<std::uint64_t, std::vector<Listener*>> instanceEventListeners;
    // Every generic listener responding to a raise logs a line.
    bool Debug = false;

private:
    // Counts the passes over senders' lists in progress; the outermost one erases the entries
    // that were emptied meanwhile and stayed empty.
    class Raising {
    public:
        explicit Raising(GenericEvent& channel) : channel_(channel) { ++channel_.raising_; }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        ~Raising() {
            if (--channel_.raising_ == 0 && !channel_.emptied_.empty()) {
                channel_.EraseEmptied();
            }
        }

    private:
        GenericEvent& channel_;
    };

    void EraseEmptied() {
        for (std::uint64_t id : emptied_) {
            auto entry = instanceEventListeners.find(id);
            if (entry != instanceEventListeners.end() && entry->second.empty()) {
                instanceEventListeners.erase(entry);
            }
        }
        emptied_.clear();
    }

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

    int raising_ = 0;
    std::vector<std::uint64_t> emptied_;
};

}  // namespace Event
