/*
 * Encodes a recording as a header and one record per frame, each holding only what changed. Add
 * compares the frame with previous_ to choose the parts, encodes them, and passes the bytes to
 * Append, which adds them to bytes_ and to the file if one is open. WriteTo starts the file with
 * everything gathered so far, so frames added before it are in the file too.
 */
#include "engine/platform/replay/ReplayWriter.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/replay/ReplayLayout.h"

namespace engine {

namespace layout = replay_layout;

namespace {

// A part of the input that the replay does not carry would be lost from every replay without a
// word: one added to Input::State must be written here and read in ReplayReader (and the format
// version raised), and this size changed with it. The size is that of the state as written and
// read here (touches, screen size, keys held and pressed, the gamepad's stick, connection and
// buttons, window events) with 64-bit libstdc++.
static_assert(sizeof(Input::State) == 272,
              "Input::State has changed: record the change in replays");

// Turns a set into a mask, 0 and 2 giving 5. Values must lie between 0 and 63 for the shift to be
// defined.
template <class Enum>
std::uint64_t Bits(const std::set<Enum>& members) {
    std::uint64_t bits = 0;
    for (Enum member : members) {
        bits |= std::uint64_t{1} << static_cast<int>(member);
    }
    return bits;
}

// The order and types here must match Read and ReadHeaderRest. The magic goes out as bare bytes
// because Text would put a length before it.
void WriteHeader(const ReplayHeader& header, ReplayBytesOut& out) {
    for (char c : layout::kMagic) {
        out.Byte(static_cast<std::uint8_t>(c));
    }
    out.Unsigned(header.formatVersion);
    out.Text(header.gameVersion);
    out.Fixed64(header.seed);
    out.Signed(header.startScene);
    out.Fixed64(header.tuningHash);
    out.Unsigned(header.switches.size());
    for (const std::string& name : header.switches) {
        out.Text(name);
    }
    out.Unsigned(header.preferences.size());
    for (const auto& [key, value] : header.preferences) {
        out.Text(key);
        out.Signed(value);
    }
}

std::uint8_t ChangedParts(const ReplayFrame& frame, const ReplayFrame& previous) {
    const Input::State& now = frame.input;
    const Input::State& before = previous.input;
    std::uint8_t parts = 0;
    auto mark = [&](bool changed, std::uint8_t part) { parts |= changed ? part : 0; };
    mark(frame.delta != previous.delta, layout::kDelta);
    mark(now.touches != before.touches, layout::kTouches);
    mark(now.screenWidth != before.screenWidth || now.screenHeight != before.screenHeight,
         layout::kScreen);
    mark(now.held != before.held, layout::kHeld);
    // Marked whenever there are any, not when they differ: the reader empties them before each
    // record, so the same key pressed in two frames running must be written twice.
    mark(!now.pressed.empty(), layout::kPressed);
    // One bit covers the whole gamepad. Presses count by being there, as with keys, and their end
    // needs no record of its own.
    mark(now.gamepadConnected != before.gamepadConnected || now.gamepadX != before.gamepadX ||
             now.gamepadY != before.gamepadY || now.buttonsHeld != before.buttonsHeld ||
             !now.buttonsPressed.empty() || now.otherButtonPressed,
         layout::kGamepad);
    mark(!now.windowEvents.empty(), layout::kWindowEvents);
    return parts;
}

void WriteFrame(const ReplayFrame& frame, std::uint8_t parts, ReplayBytesOut& out) {
    const Input::State& in = frame.input;
    // Written even when it is 0, since a frame with no changes must still count as a frame.
    out.Byte(parts);
    if (parts & layout::kDelta) {
        out.Float(frame.delta);
    }
    if (parts & layout::kTouches) {
        out.Unsigned(in.touches.size());
        for (const Touch& touch : in.touches) {
            out.Signed(touch.fingerId);
            out.Float(touch.position.x);
            out.Float(touch.position.y);
        }
    }
    if (parts & layout::kScreen) {
        out.Unsigned(static_cast<std::uint64_t>(in.screenWidth));
        out.Unsigned(static_cast<std::uint64_t>(in.screenHeight));
    }
    if (parts & layout::kHeld) {
        out.Unsigned(Bits(in.held));
    }
    if (parts & layout::kPressed) {
        out.Unsigned(Bits(in.pressed));
    }
    if (parts & layout::kGamepad) {
        out.Byte(static_cast<std::uint8_t>((in.gamepadConnected ? 1 : 0) |
                                           (in.otherButtonPressed ? 2 : 0)));
        out.Float(in.gamepadX);
        out.Float(in.gamepadY);
        // Both masks go out even when empty, because the reader expects two.
        out.Unsigned(Bits(in.buttonsHeld));
        out.Unsigned(Bits(in.buttonsPressed));
    }
    if (parts & layout::kWindowEvents) {
        out.Unsigned(in.windowEvents.size());
        for (WindowEvent event : in.windowEvents) {
            out.Unsigned(static_cast<std::uint64_t>(event));
        }
    }
}

}  // namespace

ReplayWriter::ReplayWriter(const ReplayHeader& header) {
    // The first frame is compared with this, so it must equal the delta FrameDecoder starts from.
    previous_.delta = layout::kFirstDelta;
    ReplayBytesOut out;
    WriteHeader(header, out);
    bytes_ = out.bytes();
}

ReplayWriter::~ReplayWriter() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool ReplayWriter::WriteTo(const std::string& path, std::string& error) {
    // Binary mode keeps the bytes as they are, and a file already at the path is emptied.
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    if (std::fwrite(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size() ||
        std::fflush(file_) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void ReplayWriter::Add(const ReplayFrame& frame) {
    ReplayBytesOut out;
    // The comparison must come before previous_ is replaced, or no frame would ever differ from
    // it.
    WriteFrame(frame, ChangedParts(frame, previous_), out);
    previous_ = frame;
    ++frameCount_;
    Append(out);
}

void ReplayWriter::Append(const ReplayBytesOut& out) {
    // Memory comes first, so the recording stays whole there even when the file fails.
    bytes_ += out.bytes();
    // After a failed write nothing more goes to the file: records build on the ones before, so
    // those after a gap would be read wrongly.
    if (file_ == nullptr || fileFailed_) {
        return;
    }
    // Flushed after every record, so a game that stops suddenly leaves the earlier frames in the
    // file.
    if (std::fwrite(out.bytes().data(), 1, out.bytes().size(), file_) != out.bytes().size() ||
        std::fflush(file_) != 0) {
        // Said once: the game goes on and keeps the replay in memory.
        fileFailed_ = true;
        Log::Error(std::string("the replay file stopped taking frames: ") + std::strerror(errno));
    }
}

}  // namespace engine
