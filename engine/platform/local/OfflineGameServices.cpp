#include "engine/platform/local/OfflineGameServices.h"

#include "engine/core/Guard.h"

namespace engine {

void OfflineGameServices::Fail(ResultCallback callback) {
    if (callback) {
        answers_.push_back(std::move(callback));
    }
}

void OfflineGameServices::BeginFrame() {
    // Answers asked for while these run wait for the next frame.
    auto due = std::move(answers_);
    answers_.clear();
    for (auto& callback : due) {
        Guarded(nullptr, "A game-services answer", [&] { callback(false); });
    }
}

}  // namespace engine
