#pragma once

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Vector.h"
#include "game/Event/GameEvent.h"

namespace movement_test {

// What a listener saw at the moment of one raise.
struct Raise {
    Event::GameEventArgsPtr record;
    long frame = 0;
    float timeNow = 0;
    engine::Vec3 senderPosition;
};

// Listens to one channel for all senders while alive and writes down every raise.
class RaiseLog : public Event::IEventListener<Event::GameEventArgs> {
public:
    explicit RaiseLog(std::shared_ptr<Event::GameEvent> channel) : channel_(std::move(channel)) {
        channel_->RegisterListener(this);
    }
    ~RaiseLog() override { channel_->UnregisterListener(this); }

    void OnEventRaised(const Event::GameEventArgsPtr& eventArgs) override {
        engine::SceneObject* sender = eventArgs->sender.tryGet();
        raises.push_back({eventArgs, engine::Time::frameCount(), engine::Time::time(),
                          sender != nullptr ? sender->position() : engine::Vec3{}});
    }

    std::size_t size() const { return raises.size(); }
    std::size_t CountInFrame(long frame) const {
        std::size_t n = 0;
        for (const Raise& r : raises) {
            n += r.frame == frame ? 1 : 0;
        }
        return n;
    }

    std::vector<Raise> raises;

private:
    std::shared_ptr<Event::GameEvent> channel_;
};

}  // namespace movement_test
