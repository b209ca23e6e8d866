#pragma once

#include <string>
#include <utility>

namespace engine {

// Shared data outside the scenes: channels, controllers, collision classes, settings,
// templates. Held by std::shared_ptr; a scene that uses an asset runs its load hook when the
// scene loads.
class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& name() const { return name_; }
    virtual void OnLoad() {}

private:
    std::string name_;
};

}  // namespace engine
