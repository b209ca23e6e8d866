#pragma once

#include <cstdint>
#include <string_view>

namespace engine::replay_layout {

// A replay file: the magic, the format version, the rest of the header, then one record per
// frame. A frame record is a byte of the parts that changed since the frame before (the first
// frame is compared with the input of a game nobody touched and a sixtieth of a second), then
// those parts in this order. A still frame of a steady game is a single byte.
constexpr std::string_view kMagic = "LLRP";

enum FramePart : std::uint8_t {
    kDelta = 1 << 0,         // float
    kTouches = 1 << 1,       // count, then finger id (signed), x, y (floats) each
    kScreen = 1 << 2,        // width, height
    kHeld = 1 << 3,          // a bit for each key held
    kPressed = 1 << 4,       // a bit for each key gone down this frame
    kGamepad = 1 << 5,       // a byte (1 connected, 2 a button the game does not name gone
                             // down), x and y (floats), a bit for each button held, and for
                             // each gone down this frame
    kWindowEvents = 1 << 6,  // count, then each event's number
};
constexpr std::uint8_t kAllParts = 0x7F;

constexpr float kFirstDelta = 1.0f / 60.0f;
// Bounds no real game comes near, so that damaged numbers are caught rather than allocated.
constexpr std::uint64_t kMaxTouches = 20;
constexpr std::uint64_t kMaxWindowEvents = 64;
constexpr std::uint64_t kMaxScreenSide = 65535;
constexpr std::uint64_t kMaxSwitches = 64;
constexpr std::uint64_t kMaxPreferences = 4096;

}  // namespace engine::replay_layout
