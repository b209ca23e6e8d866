/*
 * Turns the bytes of a replay into a header and a list of frames, or into the reason it cannot.
 * Read checks the magic and the version, reads the rest of the header, then asks one FrameDecoder
 * for frames until the bytes end. All of them draw on a single ReplayBytesIn whose position moves
 * with each read, so the order of the reads is the file format and must match ReplayWriter. Faults
 * come back as values: a cut frame becomes a warning, any other fault an error.
 */
#include "engine/platform/replay/ReplayReader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/platform/replay/ReplayBytes.h"
#include "engine/platform/replay/ReplayLayout.h"

namespace engine {

namespace layout = replay_layout;

namespace {

// Why a frame could not be read; `cut` when the bytes ran out inside it.
struct FrameFault {
    std::string reason;
    bool cut = false;
};

// Rebuilds whole frames from records that hold only what changed. The running frame_ carries over
// between calls, so one decoder must take all records in file order. A fault can leave frame_ half
// changed, so decoding must stop there.
class FrameDecoder {
public:
    // Must be the delta the writer starts from, since a first frame that lasted just that long is
    // stored without one.
    explicit FrameDecoder(ReplayBytesIn& in) : in_(in) { frame_.delta = layout::kFirstDelta; }

    // The next frame, or the fault that stops it.
    std::optional<FrameFault> Next(ReplayFrame& into) {
        // These last a single frame, and the writer leaves them out when there are none. Without
        // the clearing, a key pressed once would count as pressed in the following frames too.
        // Held keys, touches and the stick stay as they were.
        frame_.input.pressed.clear();
        frame_.input.buttonsPressed.clear();
        frame_.input.otherButtonPressed = false;
        frame_.input.windowEvents.clear();
        auto parts = in_.Byte();
        if (!parts) {
            return Cut();
        }
        // The length of an unknown part is unknown as well, so nothing after it could be lined up.
        if ((*parts & ~layout::kAllParts) != 0) {
            return FrameFault{fmt::format("unknown frame parts {:#04x}", *parts)};
        }
        // Tried in the order WriteFrame writes the parts. Each method returns at once, taking no
        // bytes, when its bit is clear: for parts 0x09 only Delta and Held read anything.
        for (auto read : {&FrameDecoder::Delta, &FrameDecoder::Touches, &FrameDecoder::Screen,
                          &FrameDecoder::Held, &FrameDecoder::Pressed, &FrameDecoder::Gamepad,
                          &FrameDecoder::WindowEvents}) {
            if (auto fault = (this->*read)(*parts)) {
                return fault;
            }
        }
        // Handed over only after every part was read, so a fault leaves the caller's frame alone.
        // It is a copy because the next record builds on frame_.
        into = frame_;
        return std::nullopt;
    }

private:
    using Fault = std::optional<FrameFault>;

    Fault Cut() { return FrameFault{"the file ends inside a frame", true}; }

    Fault Delta(std::uint8_t parts) {
        if (!(parts & layout::kDelta)) {
            return std::nullopt;
        }
        auto delta = in_.Float();
        if (!delta) {
            return Cut();
        }
        // NaN would pass both comparisons, so the finite check is what stops it. A delta of 0 is
        // allowed.
        if (!std::isfinite(*delta) || *delta < 0 || *delta > Time::kMaxDeltaTime) {
            return FrameFault{fmt::format("a frame of {} seconds", *delta)};
        }
        frame_.delta = *delta;
        return std::nullopt;
    }

    Fault Touches(std::uint8_t parts) {
        if (!(parts & layout::kTouches)) {
            return std::nullopt;
        }
        auto count = in_.Unsigned();
        if (!count) {
            return Cut();
        }
        if (*count > layout::kMaxTouches) {
            return FrameFault{fmt::format("{} touches at once", *count)};
        }
        // Any change sends the whole list, so the old touches go first; a count of 0 means that no
        // finger is left.
        frame_.input.touches.clear();
        for (std::uint64_t i = 0; i < *count; ++i) {
            auto id = in_.Signed();
            auto x = in_.Float();
            auto y = in_.Float();
            if (!id || !x || !y) {
                return Cut();
            }
            // The varint can hold more than an int, so the range is checked before the cast.
            if (*id < 0 || *id > std::numeric_limits<int>::max() || !std::isfinite(*x) ||
                !std::isfinite(*y)) {
                return FrameFault{"a touch with a bad finger or position"};
            }
            frame_.input.touches.push_back({static_cast<int>(*id), {*x, *y}});
        }
        return std::nullopt;
    }

    Fault Screen(std::uint8_t parts) {
        if (!(parts & layout::kScreen)) {
            return std::nullopt;
        }
        auto width = in_.Unsigned();
        auto height = in_.Unsigned();
        if (!width || !height) {
            return Cut();
        }
        // With both sides between 1 and 65535, the casts below lose nothing.
        if (*width == 0 || *height == 0 || *width > layout::kMaxScreenSide ||
            *height > layout::kMaxScreenSide) {
            return FrameFault{fmt::format("a screen of {}x{}", *width, *height)};
        }
        frame_.input.screenWidth = static_cast<int>(*width);
        frame_.input.screenHeight = static_cast<int>(*height);
        return std::nullopt;
    }

    // A set of keys or buttons, a bit for each.
    template <class Enum>
    Fault Members(std::set<Enum>& members, int count, const char* what) {
        // Bit k stands for the enumerator with value k, so 0b101 gives members 0 and 2. The set is
        // replaced, not added to.
        auto bits = in_.Unsigned();
        if (!bits) {
            return Cut();
        }
        // A bit at `count` or above names no member: with a count of 3, 0b1010 leaves 1 and is
        // refused. The count must stay below 64 for the shift to be defined.
        if (*bits >> count != 0) {
            return FrameFault{fmt::format("unknown {} {:#x}", what, *bits)};
        }
        members.clear();
        for (int k = 0; k < count; ++k) {
            if (*bits & (std::uint64_t{1} << k)) {
                members.insert(static_cast<Enum>(k));
            }
        }
        return std::nullopt;
    }
    Fault Held(std::uint8_t parts) {
        return parts & layout::kHeld ? Members(frame_.input.held, kKeyCount, "keys") : std::nullopt;
    }
    Fault Pressed(std::uint8_t parts) {
        return parts & layout::kPressed ? Members(frame_.input.pressed, kKeyCount, "keys")
                                        : std::nullopt;
    }

    Fault Gamepad(std::uint8_t parts) {
        if (!(parts & layout::kGamepad)) {
            return std::nullopt;
        }
        // A change in any one value of the gamepad sends them all, so everything here is read
        // without further flags.
        auto flags = in_.Byte();
        auto x = in_.Float();
        auto y = in_.Float();
        if (!flags || !x || !y) {
            return Cut();
        }
        auto inRange = [](float v) { return std::isfinite(v) && std::abs(v) <= 1; };
        // Only the two lowest flag bits have a meaning, hence the 3.
        if (*flags > 3 || !inRange(*x) || !inRange(*y)) {
            return FrameFault{"a gamepad out of its range"};
        }
        frame_.input.gamepadConnected = (*flags & 1) != 0;
        frame_.input.otherButtonPressed = (*flags & 2) != 0;
        frame_.input.gamepadX = *x;
        frame_.input.gamepadY = *y;
        if (auto fault = Members(frame_.input.buttonsHeld, kGamepadButtonCount, "buttons")) {
            return fault;
        }
        return Members(frame_.input.buttonsPressed, kGamepadButtonCount, "buttons");
    }

    Fault WindowEvents(std::uint8_t parts) {
        if (!(parts & layout::kWindowEvents)) {
            return std::nullopt;
        }
        auto count = in_.Unsigned();
        if (!count) {
            return Cut();
        }
        if (*count > layout::kMaxWindowEvents) {
            return FrameFault{fmt::format("{} window events in a frame", *count)};
        }
        for (std::uint64_t i = 0; i < *count; ++i) {
            auto event = in_.Unsigned();
            if (!event) {
                return Cut();
            }
            // Numbers above Quit's are refused, so an event numbered after it needs this bound
            // moved as well.
            if (*event > static_cast<std::uint64_t>(WindowEvent::Quit)) {
                return FrameFault{fmt::format("unknown window event {}", *event)};
            }
            frame_.input.windowEvents.push_back(static_cast<WindowEvent>(*event));
        }
        return std::nullopt;
    }

    // Read's own reader, not a copy: Read watches its position to find the end of the file and to
    // say where a frame began.
    ReplayBytesIn& in_;
    ReplayFrame frame_;
};

// The header's fields after the version; false when the bytes run out or a count is absurd.
bool ReadHeaderRest(ReplayBytesIn& in, ReplayHeader& header) {
    auto gameVersion = in.Text();
    auto seed = in.Fixed64();
    auto scene = in.Signed();
    auto tuning = in.Fixed64();
    auto switches = in.Unsigned();
    // The five reads run on even when an early one fails; nothing is stored until all are present
    // and in range.
    if (!gameVersion || !seed || !scene || !tuning || !switches ||
        *switches > layout::kMaxSwitches || *scene < std::numeric_limits<int>::min() ||
        *scene > std::numeric_limits<int>::max()) {
        return false;
    }
    header.gameVersion = *gameVersion;
    header.seed = *seed;
    header.startScene = static_cast<int>(*scene);
    header.tuningHash = *tuning;
    for (std::uint64_t i = 0; i < *switches; ++i) {
        auto name = in.Text();
        if (!name) {
            return false;
        }
        // A later failure leaves the header partly filled, which Read reports as an error.
        header.switches.push_back(*name);
    }
    auto preferences = in.Unsigned();
    if (!preferences || *preferences > layout::kMaxPreferences) {
        return false;
    }
    for (std::uint64_t i = 0; i < *preferences; ++i) {
        auto key = in.Text();
        auto value = in.Signed();
        if (!key || !value || *value < std::numeric_limits<int>::min() ||
            *value > std::numeric_limits<int>::max()) {
            return false;
        }
        // If a key comes twice, the later value stands.
        header.preferences[*key] = static_cast<int>(*value);
    }
    return true;
}

}  // namespace

ReplayReader::Result ReplayReader::Read(std::string_view bytes) {
    Result result;
    if (!bytes.starts_with(layout::kMagic)) {
        result.error = "not a Last Line replay";
        return result;
    }
    ReplayBytesIn in(bytes.substr(layout::kMagic.size()));
    auto version = in.Unsigned();
    if (!version || *version == 0) {
        result.error = "a damaged replay header";
        return result;
    }
    // Checked before the other fields, since another format may lay them out differently.
    if (*version != ReplayHeader::kFormatVersion) {
        result.error = fmt::format("a replay of format {}; this game plays format {}", *version,
                                   ReplayHeader::kFormatVersion);
        return result;
    }
    result.header.formatVersion = static_cast<std::uint32_t>(*version);
    if (!ReadHeaderRest(in, result.header)) {
        result.error = "a damaged replay header";
        return result;
    }
    FrameDecoder decoder(in);
    // A file that ends right after its header is a valid replay of no frames.
    while (!in.atEnd()) {
        ReplayFrame frame;
        // Taken before decoding, so a message points at the start of the record. The reader counts
        // from after the magic, so its 4 bytes are added back: position 30 is byte 34 of the file.
        std::size_t start = layout::kMagic.size() + in.position();
        if (auto fault = decoder.Next(frame)) {
            std::string where = fmt::format("frame {} (byte {})", result.frames.size() + 1, start);
            // Frames decoded so far stay in the result either way, but only an error makes ok()
            // false.
            if (fault->cut) {
                result.warning = fmt::format(
                    "the replay ends inside {}: the {} frames before it "
                    "are played",
                    where, result.frames.size());
            } else {
                result.error = fmt::format("{}: {}", where, fault->reason);
            }
            return result;
        }
        result.frames.push_back(std::move(frame));
    }
    return result;
}

}  // namespace engine
