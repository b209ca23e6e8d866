#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/Event/GameEventArgs.h"

namespace event_test {

// A handler a scene author would bind: it writes its label into a journal shared by the test,
// keeps the records it was given, and runs the test's action the first time it is called.
class Handler : public engine::Component {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    std::vector<Event::GameEventArgsPtr> records;
    std::function<void()> onFirstCall;
    bool logs = false;

    // Declared for the base record, so that it can be bound to listeners of any record type.
    void OnRaised(const Event::GameEventArgsPtr& eventArgs) {
        if (journal != nullptr) {
            journal->push_back(label);
        }
        records.push_back(eventArgs);
        if (logs) {
            engine::Log::Info("handled by " + label);
        }
        if (onFirstCall) {
            std::function<void()> action = std::move(onFirstCall);
            onFirstCall = nullptr;
            action();
        }
    }
};

}  // namespace event_test
