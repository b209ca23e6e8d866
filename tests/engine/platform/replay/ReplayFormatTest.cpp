/*
 * Writes recordings with ReplayWriter and reads them back with ReplayReader, entirely in memory
 * but for one test of a failing file. A sample header and forty sample frames are the common
 * material: they must come back equal, and damaged copies of their bytes must be refused with a
 * reason. A recording cut short inside a frame is the milder case, which keeps its whole frames
 * and gives a warning. The damage is done at fixed byte offsets, so these depend on the exact size
 * of the sample header.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/replay/ReplayReader.h"
#include "engine/platform/replay/ReplayWriter.h"
#include "support/CaseName.h"

namespace {

using engine::Input;
using engine::Key;
using engine::ReplayFrame;
using engine::ReplayHeader;
using engine::ReplayReader;
using engine::ReplayWriter;
using engine::WindowEvent;

// The seed has all its 64 bits set and the hash has differing bytes, so a shortened or reordered
// number would not read back equal. One preference is negative to try the sign. Changing the
// length of any text here also changes kHeaderSize.
ReplayHeader Header() {
    ReplayHeader header;
    header.gameVersion = "0.1";
    header.seed = 0xFFFFFFFFFFFFFFFFull;
    header.startScene = 2;
    header.tuningHash = 0x0123456789ABCDEFull;
    header.switches = {"autopilot", "signed-out"};
    header.preferences = {{"gpPrefKey", 1}, {"volume", -3}};
    return header;
}

// A game with some of everything: still frames, uneven deltas, two fingers, keys held and
// pressed, a gamepad, a resize, focus going and coming back, and a quit.
std::vector<ReplayFrame> Frames() {
    std::vector<ReplayFrame> frames(40);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Frames 3, 10, 17, 24, 31 and 38, counted from zero, get the longer delta; the rest run
        // at a steady sixtieth of a second.
        frames[i].delta = i % 7 == 3 ? 0.031f : 1.0f / 60.0f;
    }
    frames[5].input.touches = {{0, {12.5f, 700.25f}}};
    frames[6].input.touches = {{0, {13.5f, 690.0f}}, {3, {1000.0f, 2.0f}}};
    frames[9].input.held = {Key::Left, Key::Space};
    frames[9].input.pressed = {Key::Left, Key::Space};
    // The keys are still held but no longer newly pressed, so the two lists have to be stored
    // apart.
    frames[10].input.held = {Key::Left, Key::Space};
    frames[12].input.gamepadConnected = true;
    frames[12].input.gamepadX = -0.75f;
    frames[12].input.gamepadY = 0.5f;
    frames[12].input.otherButtonPressed = true;
    frames[12].input.buttonsHeld = {engine::GamepadButton::A, engine::GamepadButton::DpadLeft};
    frames[12].input.buttonsPressed = {engine::GamepadButton::A};
    frames[13].input.gamepadConnected = true;
    // The A button is released while the other stays held, and the next frame holds neither though
    // the gamepad is still connected.
    frames[13].input.buttonsHeld = {engine::GamepadButton::DpadLeft};
    frames[14].input.gamepadConnected = true;
    frames[20].input.screenWidth = 1920;
    frames[20].input.screenHeight = 1080;
    frames[21].input.screenWidth = 1920;
    frames[21].input.screenHeight = 1080;
    // Two events in one frame, whose order has to be kept.
    frames[25].input.windowEvents = {WindowEvent::FocusLost, WindowEvent::FocusGained};
    frames[39].input.windowEvents = {WindowEvent::Quit};
    // The new window size is part of each frame's state, so it is carried on to the end; without
    // this the window would change back at frame 22.
    for (std::size_t i = 22; i < frames.size(); ++i) {
        frames[i].input.screenWidth = 1920;
        frames[i].input.screenHeight = 1080;
    }
    return frames;
}

std::string Recorded(const std::vector<ReplayFrame>& frames) {
    ReplayWriter writer(Header());
    for (const ReplayFrame& frame : frames) {
        writer.Add(frame);
    }
    return writer.bytes();
}

TEST(ReplayFormatTest, WhatIsWrittenReadsBackFrameForFrame) {
    auto frames = Frames();
    auto read = ReplayReader::Read(Recorded(frames));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.warning.empty()) << read.warning;
    EXPECT_EQ(read.header, Header());
    EXPECT_EQ(read.frames, frames);
}

TEST(ReplayFormatTest, ASteadyGameTakesAByteAFrame) {
    ReplayWriter writer(Header());
    // Taken before any frame is added, since the same writer's bytes grow with each one.
    std::size_t headerSize = writer.bytes().size();
    // Ten minutes at 60 frames a second. Neither the delta nor the input changes, so each frame
    // costs its parts byte alone: 36,000 frames, 36,000 bytes.
    for (int i = 0; i < 36'000; ++i) {
        writer.Add({1.0f / 60.0f, Input::State{}});
    }
    EXPECT_EQ(writer.bytes().size() - headerSize, 36'000u);
}

TEST(ReplayFormatTest, AFileCutInsideAFrameKeepsTheWholeFramesBeforeIt) {
    auto frames = Frames();
    std::string bytes = Recorded(frames);
    // The last frame's record is its parts byte and one window event: two bytes and a count.
    auto read = ReplayReader::Read(bytes.substr(0, bytes.size() - 1));
    ASSERT_TRUE(read.ok()) << read.error;
    // The message counts frames from one, so frame 40 is the last, at index 39. The other 39 must
    // be returned unharmed.
    EXPECT_NE(read.warning.find("ends inside frame 40"), std::string::npos) << read.warning;
    frames.pop_back();
    EXPECT_EQ(read.frames, frames);
}

struct RefusedCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

// The bytes of a recording with one byte changed.
std::string WithByte(std::size_t at, char value) {
    std::string bytes = Recorded(Frames());
    bytes.at(at) = value;
    return bytes;
}

// A header whose game version claims more bytes than the whole file has.
std::string LongGameVersion() {
    std::string bytes = ReplayWriter(Header()).bytes();
    // Byte 5 follows the four of the magic and the one of the version, and holds the length of the
    // game version. It is changed from 3 to 100, while the whole header is 68 bytes.
    bytes.at(5) = 100;
    return bytes;
}

// The header of Header(): magic 4, version 1, game version 1+3, seed 8, scene 1, tuning 8,
// switch count 1, "autopilot" 1+9, "signed-out" 1+10, preference count 1, "gpPrefKey" 1+9,
// 1 value, "volume" 1+6, 1 value.
constexpr std::size_t kHeaderSize = 4 + 1 + 4 + 8 + 1 + 8 + 1 + 10 + 11 + 1 + 10 + 1 + 7 + 1;

class RefusedReplayTest : public testing::TestWithParam<RefusedCase> {};

// The reason is looked for as a part of the error, so a case may give just the words that matter
// to it.
TEST_P(RefusedReplayTest, IsRefusedWithTheReason) {
    auto read = ReplayReader::Read(GetParam().bytes);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find(GetParam().reason), std::string::npos) << read.error;
}

// Byte 4 is the format number, and a cut at 20 bytes falls inside the tuning hash, which begins at
// byte 18. The first three frames take one byte each, so the fourth frame's parts byte is at
// kHeaderSize + 3 and the top byte of its delta four bytes further on. Setting that byte to 0xBD
// sets the sign bit and makes the delta negative.
INSTANTIATE_TEST_SUITE_P(
    Damage, RefusedReplayTest,
    testing::Values(
        RefusedCase{"Empty", "", "not a Last Line replay"},
        RefusedCase{"RandomBytes", std::string("\x8f\x12\xee\x00\x41 junk", 10),
                    "not a Last Line replay"},
        RefusedCase{"AFutureFormat", WithByte(4, 7),
                    "a replay of format 7; this game plays format 1"},
        RefusedCase{"FormatZero", WithByte(4, 0), "damaged replay header"},
        RefusedCase{"HeaderCutShort", Recorded(Frames()).substr(0, 20), "damaged replay header"},
        RefusedCase{"AGameVersionLongerThanTheFile", LongGameVersion(), "damaged replay header"},
        RefusedCase{"UnknownFrameParts", WithByte(kHeaderSize, char(0x80)),
                    "frame 1 (byte 68): unknown frame parts 0x80"},
        // Frame 4 has a delta of its own (0.031): its top byte made 0x7f gives a NaN.
        RefusedCase{"ANotANumberDelta", WithByte(kHeaderSize + 3 + 4, 0x7F), "a frame of nan"},
        RefusedCase{"ANegativeDelta", WithByte(kHeaderSize + 3 + 4, char(0xBD)), "a frame of -"}),
    testing_support::CaseName{});

// When the header's layout changes this test fails too, which tells a wrong offset in the damage
// cases apart from a fault in the reader.
TEST(ReplayFormatTest, TheHeaderSizeUsedAboveIsTheWritersOwn) {
    EXPECT_EQ(ReplayWriter(Header()).bytes().size(), kHeaderSize);
}

TEST(ReplayFormatTest, AFileThatCannotBeMadeSaysWhy) {
    ReplayWriter writer(Header());
    std::string error;
    // The folder does not exist, so the file cannot be opened, and the error is the system's own
    // text for that.
    EXPECT_FALSE(writer.WriteTo("/nonexistent-folder/replay.llr", error));
    EXPECT_EQ(error, "No such file or directory");
}

}  // namespace
