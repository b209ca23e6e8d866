#pragma once

#include <set>

namespace engine {

// Keeps the game from seeing the input meant for something drawn over it. A finger it claims
// stays its own until lifted, so that nothing under the drawing is pressed by that finger
// after the drawing went.
class InputShield {
public:
    // Claims every touch down now.
    void Claim();
    // Whether this frame brings a touch that the shield has not claimed.
    bool NewTouch() const;

    // Once per frame, after the platform's input for it was read: hides the claimed touches
    // from the game, or with `takeFrame` claims them all and hides the whole frame's input.
    void Update(bool takeFrame);

private:
    std::set<int> claimed_;
};

}  // namespace engine
