#pragma once

#include <functional>
#include <optional>
#include <set>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Input.h"

namespace engine {

// A view of the game services drawn over the game. Like the service's own screen on a phone it
// takes the focus while open, and with it every touch, key and gamepad button; it closes on
// Escape, a new touch or a gamepad button. A touch that closes it stays its own until lifted,
// so that nothing under the view is pressed by it.
class ServiceOverlay {
public:
    using Build = std::function<SceneObject&()>;
    // Told of the new touch that closes the view, to pick what the view shows under it.
    using Pick = std::function<void(const SceneObject& view, const Touch& touch)>;
    // Queues `callback` to hear `result`.
    using Answer = std::function<void(GameServices::ResultCallback callback, bool result)>;

    explicit ServiceOverlay(Answer answer) : answer_(std::move(answer)) {}

    // Shown at the next Update; `onClosed` hears false when the view cannot be shown (another
    // is open, or there is no engine to draw in).
    void Request(Build build, GameServices::ResultCallback onClosed, Pick pick = {});
    bool open() const { return root_.exists(); }

    // At the start of each frame, once the platform's input for it was read.
    void Update();

private:
    struct Pending {
        Build build;
        GameServices::ResultCallback onClosed;
        Pick pick;
    };

    void Show(Pending& pending);
    void Close();
    bool CloseAsked();
    void HoldClaimedTouches();

    Answer answer_;
    std::optional<Pending> pending_;
    Ref<SceneObject> root_;
    GameServices::ResultCallback onClosed_;
    Pick pick_;
    bool shown_ = false;
    // Fingers that touched the view: hidden from the game until they lift.
    std::set<int> claimed_;
};

}  // namespace engine
