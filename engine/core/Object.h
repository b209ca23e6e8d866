#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything a Ref can point at: scene objects and components. The id is never reused
// during a run, so it identifies a sender even after the object is gone.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_;
};

}  // namespace engine
