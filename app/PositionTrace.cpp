/*
 * Writes one line per Render call, the frame number and a fresh hash over the scene's object
 * positions. The file is opened by the constructor, held for the object's lifetime and closed by
 * the destructor.
 */
#include "app/PositionTrace.h"

#include <fmt/format.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace app {

namespace {

// FNV-1a, 64 bits.
class Hash {
public:
    // Feeds the value in byte by byte, lowest first, so the result does not depend on the
    // machine's byte order.
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
        }
    }
    // Hashes the exact bits, without rounding: even 0.0 and -0.0 differ.
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

PositionTrace::PositionTrace(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
    if (file_ == nullptr) {
        // Throwing here means the destructor does not run, so fclose never gets a null file.
        throw std::runtime_error(
            fmt::format("--trace-positions cannot write {}: {}", path, std::strerror(errno)));
    }
}

PositionTrace::~PositionTrace() {
    std::fclose(file_);
}

void PositionTrace::Render() {
    Hash hash;
    for (const auto& object : engine::Engine::Get().scene().objects()) {
        engine::Vec3 p = object->position();
        hash.Add(p.x);
        hash.Add(p.y);
        hash.Add(p.z);
    }
    std::fprintf(file_, "%ld %016llx\n", engine::Time::frameCount(),
                 static_cast<unsigned long long>(hash.value()));
}

}  // namespace app
