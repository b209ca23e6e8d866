#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

// Identifies a delayed call so that it can be cancelled.
struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Calls asked for at a later game time, each run once in the first frame its time has come.
// They are kept in the order they come due, so that a frame pays only for the calls it runs,
// however many others wait.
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
    // Earliest first; calls due at the same time in the order they were asked for.
    struct Key {
        double due;
        std::uint64_t id;
        auto operator<=>(const Key&) const = default;
    };
    struct Timer {
        std::function<void()> call;
        std::weak_ptr<const Object> owner;
        bool hasOwner;
    };

    std::map<Key, Timer> timers_;
    std::unordered_map<std::uint64_t, double> dueOf_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
