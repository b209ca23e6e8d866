#include "engine/core/TimerQueue.h"

#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {

TimerHandle TimerQueue::Invoke(float delaySeconds, std::function<void()> call,
                               const Object* owner) {
    Timer timer{
        nextId_++, Time::timeAsDouble() + delaySeconds, std::move(call), {}, owner != nullptr};
    if (owner != nullptr) {
        timer.owner = owner->weak_from_this();
    }
    timers_.push_back(std::move(timer));
    return TimerHandle{timers_.back().id};
}

void TimerQueue::Cancel(TimerHandle handle) {
    std::erase_if(timers_, [&](const Timer& t) { return t.id == handle.id; });
}

void TimerQueue::RunDue() {
    double now = Time::timeAsDouble() + Time::kDueTolerance;
    // One at a time, earliest first, so that a call may cancel another due in this frame; calls
    // asked for meanwhile wait for the next frame.
    std::uint64_t askedBefore = nextId_;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->id < askedBefore && it->due <= now &&
                (next == timers_.end() || it->due < next->due)) {
                next = it;
            }
        }
        if (next == timers_.end()) {
            return;
        }
        Timer timer = std::move(*next);
        timers_.erase(next);
        if (!timer.hasOwner || !timer.owner.expired()) {
            Guarded(nullptr, "delayed call", [&] { timer.call(); });
        }
    }
}

void TimerQueue::Clear() {
    timers_.clear();
}

}  // namespace engine
