#include "engine/core/Sequence.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
// Sums of frame steps carry rounding errors; a wait that is due within this margin is due.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

std::suspend_always Sequence::promise_type::await_transform(WaitSeconds w) {
    wait = WaitKind::GameTime;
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
            return Time::timeAsDouble() >= until - kTimeEpsilon;
        case WaitKind::RealTime:
            return Time::realTimeAsDouble() >= until - kTimeEpsilon;
        case WaitKind::Frame:
            return Time::frameCount() > frame;
    }
    return true;
}

}  // namespace engine
