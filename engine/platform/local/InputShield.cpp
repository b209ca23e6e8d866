/*
 * Filters the frame's touches by finger id, against a set of claimed ids that Update() rebuilds
 * each time. NewTouch() must be asked before Update(), which claims every touch when it takes the
 * frame.
 */
#include "engine/platform/local/InputShield.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Input.h"

namespace engine {

void InputShield::Claim() {
    for (const Touch& t : Input::touches()) {
        claimed_.insert(t.fingerId);
    }
}

bool InputShield::NewTouch() const {
    const auto& touches = Input::touches();
    return std::any_of(touches.begin(), touches.end(),
                       [&](const Touch& t) { return claimed_.count(t.fingerId) == 0; });
}

void InputShield::Update(bool takeFrame) {
    std::vector<Touch> kept;
    std::set<int> stillDown;
    for (const Touch& t : Input::touches()) {
        if (takeFrame || claimed_.count(t.fingerId) != 0) {
            stillDown.insert(t.fingerId);
        } else {
            kept.push_back(t);
        }
    }
    // Only ids seen in this frame carry over, so a lifted finger is forgotten and its id counts as
    // new next time.
    claimed_ = std::move(stillDown);
    if (takeFrame) {
        Input::TakeFrame();
    } else {
        Input::SetTouches(std::move(kept));
    }
}

}  // namespace engine
