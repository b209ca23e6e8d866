#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies a delayed call so that it can be cancelled.
struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Calls asked for at a later game time, each run once in the first frame its time has come.
class TimerQueue {
public:
    // Calls `call` once, `delaySeconds` of game time from now, unless cancelled first or unless
    // `owner` is gone by then.
    TimerHandle Invoke(float delaySeconds, std::function<void()> call, const Object* owner);
    void Cancel(TimerHandle handle);
    // Runs the calls whose time has come.
    void RunDue();
    // Drops every waiting call unrun.
    void Clear();

private:
    struct Timer {
        std::uint64_t id;
        double due;
        std::function<void()> call;
        std::weak_ptr<const Object> owner;
        bool hasOwner;
    };

    std::vector<Timer> timers_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
