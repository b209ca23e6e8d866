#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Handler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventListener.h"
#include "support/EngineFixture.h"

namespace event_test {

// One listener of a case: `label` names its handler; a listener for one sender stands on the
// object `host` (the sender it hears), one for all senders on an object of its own name.
struct Entry {
    std::string label;
    std::string host;
    bool perSender = false;
    bool startsDisabled = false;
};

inline Entry All(const std::string& label) {
    return {label, label, false};
}
inline Entry For(const std::string& sender, const std::string& label) {
    return {label, sender, true};
}
// Wired but disabled: registers only when a handler enables it.
inline Entry Spare(Entry entry) {
    entry.startsDisabled = true;
    return entry;
}

struct Wired {
    engine::SceneObject* host = nullptr;
    Event::GameEventListener* listener = nullptr;
    Handler* handler = nullptr;
};

// Builds the scene wiring of a case: listeners on a channel, each bound to its own handler.
class WiringFixture : public testing_support::EngineFixture {
protected:
    // Every host is wired while inactive, then activated in order of first mention, so that
    // registration follows the order of the entries.
    void Build(const std::vector<Entry>& entries) {
        std::vector<engine::SceneObject*> order;
        for (const Entry& e : entries) {
            engine::SceneObject& host = Object(e.host);
            if (host.activeSelf()) {
                host.SetActive(false);
                order.push_back(&host);
            }
            wired[e.label] = Wire(host, e);
        }
        for (engine::SceneObject* host : order) {
            host->SetActive(true);
        }
    }

    // The object of that name, created (active) when it does not exist yet.
    engine::SceneObject& Object(const std::string& name) {
        auto found = objects.find(name);
        if (found == objects.end()) {
            found = objects.emplace(name, &Create(name)).first;
        }
        return *found->second;
    }

    // A fresh record from `sender` ("" for none) at the current game time.
    Event::GameEventArgsPtr Record(const std::string& sender) {
        return std::make_shared<Event::GameEventArgs>(sender.empty() ? nullptr : &Object(sender),
                                                      engine::Time::time());
    }
    void Raise(const std::string& sender) { channel->Raise(Record(sender)); }

    // The journal of one raise.
    std::vector<std::string> RaiseAndTake(const std::string& sender) {
        journal.clear();
        Raise(sender);
        return journal;
    }

    std::shared_ptr<Event::GameEvent> channel = std::make_shared<Event::GameEvent>("Moved");
    std::vector<std::string> journal;
    std::map<std::string, Wired> wired;

private:
    Wired Wire(engine::SceneObject& host, const Entry& e) {
        auto& listener = host.AddComponent<Event::GameEventListener>();
        auto& handler = host.AddComponent<Handler>();
        listener.Event = channel;
        listener.InstanceListener = e.perSender;
        listener.Response.Add(&handler, &Handler::OnRaised);
        listener.SetEnabled(!e.startsDisabled);
        handler.label = e.label;
        handler.journal = &journal;
        return {&host, &listener, &handler};
    }

    std::map<std::string, engine::SceneObject*> objects;
};

}  // namespace event_test
