/*
 * Walks the chunks of a WAV stream until the data chunk and works out the length from the sizes
 * found on the way. Read checks the RIFF/WAVE opening, takes the format from the "fmt " chunk and
 * skips other chunks. The sound bytes themselves are not read.
 */
#include "engine/platform/AudioWavHeader.h"

#include <array>
#include <fstream>
#include <string_view>

namespace engine {

namespace {

// Lowest byte first: the bytes 44 AC (hex) give 0xAC44, which is 44100.
std::uint32_t Little(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// The id is a view into the caller's raw buffer, so it changes with the next read and must not
// outlive that buffer.
struct ChunkHead {
    std::string_view id;
    std::uint32_t size;
};

class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}

    bool Next(std::array<unsigned char, 8>& raw, ChunkHead& head) {
        if (!in_.read(reinterpret_cast<char*>(raw.data()), raw.size())) {
            return false;
        }
        head = {std::string_view(reinterpret_cast<const char*>(raw.data()), 4),
                Little(raw.data() + 4, 4)};
        return true;
    }
    bool Bytes(unsigned char* into, std::uint32_t count) {
        return static_cast<bool>(in_.read(reinterpret_cast<char*>(into), count));
    }
    // Chunks are padded to an even size.
    bool Skip(std::uint32_t size) {
        return static_cast<bool>(in_.seekg(size + (size & 1), std::ios::cur));
    }

private:
    std::istream& in_;
};

// Takes the 16 bytes every format chunk needs and skips the rest. As 16 is even, the remainder has
// the same padding as the whole chunk.
bool ReadFormat(Reader& reader, std::uint32_t size, AudioWavHeader& header) {
    std::array<unsigned char, 16> fmt{};
    if (size < fmt.size() || !reader.Bytes(fmt.data(), fmt.size())) {
        return false;
    }
    header.channels = static_cast<std::uint16_t>(Little(fmt.data() + 2, 2));
    header.sampleRate = Little(fmt.data() + 4, 4);
    header.bitsPerSample = static_cast<std::uint16_t>(Little(fmt.data() + 14, 2));
    return reader.Skip(size - static_cast<std::uint32_t>(fmt.size()));
}

}  // namespace

double AudioWavHeader::seconds() const {
    // Whole bytes per sample: 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, so
    // 352800 data bytes last 2 seconds. A zero field gives length 0 instead of a division by zero.
    double bytesPerSecond = double(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? dataBytes / bytesPerSecond : 0;
}

std::optional<AudioWavHeader> AudioWavHeader::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Read(in);
}

std::optional<AudioWavHeader> AudioWavHeader::Read(std::istream& in) {
    Reader reader(in);
    std::array<unsigned char, 8> raw{};
    ChunkHead head{};
    std::array<unsigned char, 4> wave{};
    if (!reader.Next(raw, head) || head.id != "RIFF" || !reader.Bytes(wave.data(), 4) ||
        std::string_view(reinterpret_cast<const char*>(wave.data()), 4) != "WAVE") {
        return std::nullopt;
    }
    AudioWavHeader header;
    bool haveFormat = false;
    while (reader.Next(raw, head)) {
        if (head.id == "data") {
            header.dataBytes = head.size;
            // The search ends here, so a format chunk that comes after the data is not seen and
            // the result is empty.
            return haveFormat && header.seconds() > 0 ? std::optional(header) : std::nullopt;
        }
        bool ok = head.id == "fmt " ? (haveFormat = ReadFormat(reader, head.size, header))
                                    : reader.Skip(head.size);
        if (!ok) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace engine
