/*
 * Owns the coroutine frames of started sequences and advances them, at once on start and then in
 * each pass where their wait is over. A sequence ends by finishing, throwing or being stopped; its
 * frame is then destroyed, but its entry stays listed until no pass is walking the list.
 */
#include "engine/core/SequenceRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

SequenceRunner::~SequenceRunner() {
    Clear();
}

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
    if (!sequence.valid()) {
        return {};
    }
    if (!owner.isActiveAndEnabled()) {
        Log::Error("cannot start a sequence on " + owner.Describe() +
                   ": it is inactive or disabled");
        return {};
    }
    // Allocated separately so that references to it survive growth of the list when a step starts
    // further sequences.
    auto running = std::make_unique<RunningSequence>();
    running->id = nextId_++;
    // Ownership moves here; otherwise the parameter's destructor would destroy the frame, as it
    // does on the early returns above.
    running->handle = sequence.Release();
    running->owner = &owner;
    RunningSequence& ref = *running;
    sequences_.push_back(std::move(running));
    SequenceHandle handle{ref.id};
    Advance(ref);
    return handle;
}

void SequenceRunner::Advance(RunningSequence& s) {
    s.resuming = true;
    s.handle.resume();
    s.resuming = false;
    auto& promise = s.handle.promise();
    if (promise.error) {
        ReportEscapedException(s.owner, "sequence", promise.error);
        promise.error = nullptr;
    }
    // A null owner here means the sequence was stopped during its own step, when its frame could
    // not yet be destroyed.
    if (s.handle.done() || s.owner == nullptr) {
        Finish(s);
    }
}

void SequenceRunner::Finish(RunningSequence& s) {
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    s.owner = nullptr;
}

void SequenceRunner::StopRunning(RunningSequence& s) {
    // A sequence that stops itself is destroyed once its step returns.
    if (s.resuming) {
        s.owner = nullptr;
    } else {
        Finish(s);
    }
}

void SequenceRunner::Stop(SequenceHandle handle) {
    for (auto& s : sequences_) {
        if (s->id == handle.id && s->handle) {
            StopRunning(*s);
            return;
        }
    }
}

void SequenceRunner::StopAllOf(const Component& owner) {
    for (auto& s : sequences_) {
        if (s->owner == &owner && s->handle) {
            StopRunning(*s);
        }
    }
}

void SequenceRunner::ResumeDue() {
    ++passes_;
    // Sequences started during this pass lie beyond the count; they have had their first advance
    // and wait for the next pass.
    std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningSequence& s = *sequences_[i];
        // A nested pass must skip a sequence that is mid-step, since resuming a coroutine that
        // isn't suspended is undefined.
        if (s.handle && s.owner != nullptr && !s.resuming && s.handle.promise().ready()) {
            Advance(s);
        }
    }
    --passes_;
    Compact();
}

void SequenceRunner::Compact() {
    // A pass further up the stack still walks the list by index.
    if (passes_ > 0) {
        return;
    }
    std::erase_if(sequences_, [](const auto& s) { return !s->handle && !s->resuming; });
}

void SequenceRunner::Clear() {
    for (auto& s : sequences_) {
        if (s->handle) {
            s->handle.destroy();
        }
    }
    sequences_.clear();
}

}  // namespace engine
