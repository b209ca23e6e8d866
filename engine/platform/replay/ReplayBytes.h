#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The small binary vocabulary of replay files: unsigned varints (7 bits a byte, low first),
// zigzag varints for signed numbers, floats as their four little-endian bytes (exact, so a
// replayed frame gets the very delta it had) and strings as a length and their bytes.
class ReplayBytesOut {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Unsigned(std::uint64_t value);
    void Signed(std::int64_t value);
    void Float(float value);
    void Fixed64(std::uint64_t value);
    void Text(std::string_view text);

    const std::string& bytes() const { return bytes_; }
    void Clear() { bytes_.clear(); }

private:
    std::string bytes_;
};

// Reads what ReplayBytesOut wrote. Every read answers nothing once the bytes run out or a
// number does not fit, so a damaged file is told from a whole one.
class ReplayBytesIn {
public:
    explicit ReplayBytesIn(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> Byte();
    std::optional<std::uint64_t> Unsigned();
    std::optional<std::int64_t> Signed();
    std::optional<float> Float();
    std::optional<std::uint64_t> Fixed64();
    std::optional<std::string> Text();

    bool atEnd() const { return position_ == bytes_.size(); }
    std::size_t position() const { return position_; }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace engine
