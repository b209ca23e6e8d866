#include "engine/core/TimerQueue.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {

TimerHandle TimerQueue::Invoke(float delaySeconds, std::function<void()> call,
                               const Object* owner) {
    // A delay that is not a number never comes due; as a key it would break the order.
    double due = std::isnan(delaySeconds) ? std::numeric_limits<double>::infinity()
                                          : Time::timeAsDouble() + delaySeconds;
    Key key{due, nextId_++};
    Timer timer{std::move(call), {}, owner != nullptr};
    if (owner != nullptr) {
        timer.owner = owner->weak_from_this();
    }
    timers_.emplace(key, std::move(timer));
    dueOf_.emplace(key.id, key.due);
    return TimerHandle{key.id};
}

void TimerQueue::Cancel(TimerHandle handle) {
    auto found = dueOf_.find(handle.id);
    if (found == dueOf_.end()) {
        return;
    }
    timers_.erase(Key{found->second, handle.id});
    dueOf_.erase(found);
}

void TimerQueue::RunDue() {
    const double now = Time::timeAsDouble() + Time::kDueTolerance;
    // One at a time, earliest first, so that a call may cancel another due in this frame; calls
    // asked for meanwhile wait for the next frame. Every call due before `passed` has been run
    // or passed over, and calls asked for meanwhile never run in this frame, so the walk only
    // goes forward: each waiting call is looked at once at most.
    const std::uint64_t askedBefore = nextId_;
    std::optional<Key> passed;
    for (;;) {
        auto next = passed ? timers_.upper_bound(*passed) : timers_.begin();
        while (next != timers_.end() && next->first.due <= now && next->first.id >= askedBefore) {
            passed = next->first;
            ++next;
        }
        if (next == timers_.end() || next->first.due > now) {
            return;
        }
        passed = next->first;
        auto entry = timers_.extract(next);
        dueOf_.erase(entry.key().id);
        Timer& timer = entry.mapped();
        if (!timer.hasOwner || !timer.owner.expired()) {
            Guarded(nullptr, "delayed call", [&] { timer.call(); });
        }
    }
}

void TimerQueue::Clear() {
    timers_.clear();
    dueOf_.clear();
}

}  // namespace engine
