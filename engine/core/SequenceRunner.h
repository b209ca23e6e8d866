#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;

// The running sequences of every component: started at once, resumed once per frame when their
// wait is over, destroyed when stopped.
class SequenceRunner {
public:
    SequenceRunner() = default;
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;
    ~SequenceRunner();

    // Runs the first advance at once. Returns an empty handle, and drops the sequence, when
    // `owner` is not live.
    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAllOf(const Component& owner);
    // Resumes once every sequence whose wait is over.
    void ResumeDue();
    // Destroys every sequence's frame, running or not.
    void Clear();

private:
    struct RunningSequence {
        std::uint64_t id;
        Sequence::Handle handle;
        Component* owner;
        bool resuming = false;
    };

    void Advance(RunningSequence& sequence);
    void StopRunning(RunningSequence& sequence);
    void Finish(RunningSequence& sequence);
    void Compact();

    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    std::uint64_t nextId_ = 1;
    int passes_ = 0;
};

}  // namespace engine
