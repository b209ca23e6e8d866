#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// Readers of the values typed on the command line. Each answers the value, or nothing with
// `error` set to one line naming the flag, what it takes and what it was given.
namespace option_values {

inline constexpr int kMinWindowWidth = 320;
inline constexpr int kMinWindowHeight = 180;
inline constexpr double kMinSeconds = 0.01;
inline constexpr double kMaxSeconds = 1'000'000;
inline constexpr long kMaxFrames = 100'000'000;

// What was typed, quoted, anything unprintable shown as '?', cut short when long: fit for one
// line of a message.
std::string Quoted(const std::string& text);

// A whole number from 0 to 18446744073709551615, digits only.
std::optional<std::uint64_t> Seed(const std::string& text, std::string& error);
// A finite number of seconds from kMinSeconds to kMaxSeconds.
std::optional<double> Seconds(const std::string& text, std::string& error);
// A whole number of frames from 1 to kMaxFrames.
std::optional<long> Frames(const std::string& text, std::string& error);

struct WindowSize {
    int width = 0;
    int height = 0;
};
// WxH, at least kMinWindowWidth x kMinWindowHeight. The display's size is the window's to check:
// it is known only once the display is open.
std::optional<WindowSize> Window(const std::string& text, std::string& error);

}  // namespace option_values

}  // namespace app
