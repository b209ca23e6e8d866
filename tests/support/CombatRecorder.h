#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/Event/GenericEvent.h"
#include "game/Event/IEventListener.h"

namespace combat_test {

// Keeps every record raised on one channel while alive, and optionally looks around at the
// moment of each raise.
template <class T>
class CombatRecorder : public Event::IEventListener<T> {
public:
    explicit CombatRecorder(std::shared_ptr<Event::GenericEvent<T>> channel)
        : channel_(std::move(channel)) {
        channel_->RegisterListener(this);
    }
    ~CombatRecorder() override { channel_->UnregisterListener(this); }

    void OnEventRaised(const std::shared_ptr<T>& eventArgs) override {
        records.push_back(eventArgs);
        if (onRaise) {
            onRaise(eventArgs);
        }
    }

    std::vector<std::shared_ptr<T>> records;
    std::function<void(const std::shared_ptr<T>&)> onRaise;

private:
    std::shared_ptr<Event::GenericEvent<T>> channel_;
};

}  // namespace combat_test
