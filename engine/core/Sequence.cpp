/*
 * Each co_await in a sequence body stores what it waits for in the promise and suspends; ready()
 * later compares that with the clocks.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Time.h"

namespace engine {

std::suspend_always Sequence::promise_type::await_transform(WaitSeconds w) {
    wait = WaitKind::GameTime;
    // A wait of 1 s begun at 2.0 is due from 2.9999 on, given the tolerance. Even a zero wait
    // suspends.
    until = Time::timeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitRealSeconds w) {
    wait = WaitKind::RealTime;
    until = Time::realTimeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    frame = Time::frameCount();
    return {};
}

bool Sequence::promise_type::ready() const {
    switch (wait) {
        case WaitKind::None:
            return true;
        case WaitKind::GameTime:
            return Time::timeAsDouble() >= until - Time::kDueTolerance;
        case WaitKind::RealTime:
            return Time::realTimeAsDouble() >= until - Time::kDueTolerance;
        case WaitKind::Frame:
            // Strictly later, so a sequence can't resume twice within one frame this way.
            return Time::frameCount() > frame;
    }
    return true;
}

}  // namespace engine
