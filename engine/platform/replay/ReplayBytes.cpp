/*
 * Turns numbers and strings into bytes and back, low-order byte first whatever the machine's own
 * order. ReplayBytesOut appends to a string, and ReplayBytesIn moves a position through a view of
 * bytes that must outlive it. Values carry no tags, so they must be read in the order and by the
 * types they were written with.
 */
#include "engine/platform/replay/ReplayBytes.h"

#include <bit>

namespace engine {

namespace {

// Nine bytes of 7 bits hold 63 bits, so a 64-bit value needs a tenth.
constexpr int kMaxVarintBytes = 10;

}  // namespace

// The high bit of a byte says that more follow: 300 goes out as 0xAC 0x02.
void ReplayBytesOut::Unsigned(std::uint64_t value) {
    while (value >= 0x80) {
        Byte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    Byte(static_cast<std::uint8_t>(value));
}

void ReplayBytesOut::Signed(std::int64_t value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    // Interleaves the signs so that small negatives stay short: 0, -1, 1, -2 become 0, 1, 2, 3.
    Unsigned((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

void ReplayBytesOut::Float(float value) {
    auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void ReplayBytesOut::Fixed64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ReplayBytesOut::Text(std::string_view text) {
    Unsigned(text.size());
    bytes_.append(text);
}

std::optional<std::uint8_t> ReplayBytesIn::Byte() {
    if (position_ >= bytes_.size()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::optional<std::uint64_t> ReplayBytesIn::Unsigned() {
    std::uint64_t value = 0;
    for (int i = 0; i < kMaxVarintBytes; ++i) {
        auto byte = Byte();
        if (!byte) {
            return std::nullopt;
        }
        std::uint64_t part = *byte & 0x7F;
        // The tenth byte holds the 64th bit alone.
        if (i == kMaxVarintBytes - 1 && part > 1) {
            return std::nullopt;
        }
        value |= part << (7 * i);
        if ((*byte & 0x80) == 0) {
            return value;
        }
    }
    // Reached when the tenth byte still announces another.
    return std::nullopt;
}

std::optional<std::int64_t> ReplayBytesIn::Signed() {
    auto bits = Unsigned();
    if (!bits) {
        return std::nullopt;
    }
    // The right side is all ones for an odd number and zero for an even one, so 3 becomes 1 with
    // every bit flipped, which is -2.
    return std::bit_cast<std::int64_t>((*bits >> 1) ^ (~(*bits & 1) + 1));
}

std::optional<float> ReplayBytesIn::Float() {
    // Once four bytes are known to be left, Byte() below cannot come back empty. A short tail is
    // skipped, so later reads fail too.
    if (bytes_.size() - position_ < 4) {
        position_ = bytes_.size();
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= std::uint32_t{*Byte()} << (8 * i);
    }
    return std::bit_cast<float>(bits);
}

std::optional<std::uint64_t> ReplayBytesIn::Fixed64() {
    if (bytes_.size() - position_ < 8) {
        position_ = bytes_.size();
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
        value |= std::uint64_t{*Byte()} << (8 * i);
    }
    return value;
}

std::optional<std::string> ReplayBytesIn::Text() {
    auto size = Unsigned();
    // The length is held against the bytes left before anything is copied, so a damaged one cannot
    // ask for a huge string.
    if (!size || *size > bytes_.size() - position_) {
        position_ = bytes_.size();
        return std::nullopt;
    }
    std::string text(bytes_.substr(position_, *size));
    position_ += *size;
    return text;
}

}  // namespace engine
