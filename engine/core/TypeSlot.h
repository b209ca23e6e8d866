#pragma once

#include <cstddef>

namespace engine {

// A small number of its own for every type that lookups by type ask about, handed out on first
// use, so that a lookup can remember its answer under that number instead of casting again.
class TypeSlot {
public:
    template <class T>
    static std::size_t Of() {
        static const std::size_t slot = next_++;
        return slot;
    }

private:
    static inline std::size_t next_ = 0;
};

}  // namespace engine
