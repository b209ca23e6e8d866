/*
 * Turns the texts of option values into checked numbers, or leaves a message in `error` when a
 * text does not fit. Seed, Frames and Window let only plain digits through, by way of AllDigits
 * and WholeNumber, so signs, spaces and fractions never reach a conversion. Seconds takes whatever
 * strtod reads and narrows it by its own checks. `error` is written only on refusal, so after a
 * success it still holds what it held before.
 */
#include "app/OptionValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app::option_values {

namespace {

// Empty text is refused apart, since all_of is true for an empty range. The lambda takes unsigned
// char because isdigit is undefined for negative values.
bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

template <class Number>
std::optional<Number> WholeNumber(const std::string& text) {
    Number value{};
    // from_chars alone would take a leading '-' for a signed Number.
    if (!AllDigits(text)) {
        return std::nullopt;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for Number ends here, with an error from from_chars.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string Quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    std::string shown = text.substr(0, kShown);
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return std::isprint(c) == 0; }, '?');
    return "'" + shown + (text.size() > kShown ? "...'" : "'");
}

std::optional<std::uint64_t> Seed(const std::string& text, std::string& error) {
    auto seed = WholeNumber<std::uint64_t>(text);
    if (!seed) {
        error = fmt::format("--seed takes a whole number from 0 to {}, not {}",
                            std::numeric_limits<std::uint64_t>::max(), Quoted(text));
    }
    return seed;
}

std::optional<double> Seconds(const std::string& text, std::string& error) {
    char* end = nullptr;
    // Empty text leaves `end` null, so `whole` is false below; "5s" leaves it at the 's', with the
    // same result.
    double seconds = text.empty() ? NAN : std::strtod(text.c_str(), &end);
    bool whole = end != nullptr && *end == '\0';
    // strtod also reads "inf" and "nan", and a NaN would slip past both range comparisons, hence
    // isfinite.
    if (!whole || !std::isfinite(seconds) || seconds < kMinSeconds || seconds > kMaxSeconds) {
        error = fmt::format("--seconds takes a number of seconds from {} to {:.0f}, not {}",
                            kMinSeconds, kMaxSeconds, Quoted(text));
        return std::nullopt;
    }
    return seconds;
}

std::optional<long> Frames(const std::string& text, std::string& error) {
    auto frames = WholeNumber<long>(text);
    if (!frames || *frames < 1 || *frames > kMaxFrames) {
        error = fmt::format("--frames takes a whole number of frames from 1 to {}, not {}",
                            kMaxFrames, Quoted(text));
        return std::nullopt;
    }
    return frames;
}

std::optional<WindowSize> Window(const std::string& text, std::string& error) {
    // Sides too long for any display still read as sizes: the window clamps them.
    constexpr std::uint64_t kLongest = 1'000'000;
    auto side = [&](const std::string& digits) -> std::optional<int> {
        if (!AllDigits(digits)) {
            return std::nullopt;
        }
        // The digits are checked already, so an empty result can only mean a number beyond 64
        // bits; it counts as kLongest. The min then keeps the cast within an int.
        auto value = WholeNumber<std::uint64_t>(digits).value_or(kLongest);
        return static_cast<int>(std::min(value, kLongest));
    };
    // Split at the first 'x': "1280x720x2" gives "1280" and "720x2", and the second is refused for
    // its 'x'.
    auto x = text.find('x');
    std::optional<int> width;
    std::optional<int> height;
    if (x != std::string::npos) {
        width = side(text.substr(0, x));
        height = side(text.substr(x + 1));
    }
    if (!width || !height) {
        error = fmt::format("--window takes WxH, e.g. 1280x720, not {}", Quoted(text));
        return std::nullopt;
    }
    if (*width < kMinWindowWidth || *height < kMinWindowHeight) {
        error = fmt::format("--window {}x{} is smaller than the smallest window, {}x{}", *width,
                            *height, kMinWindowWidth, kMinWindowHeight);
        return std::nullopt;
    }
    return WindowSize{*width, *height};
}

}  // namespace app::option_values
