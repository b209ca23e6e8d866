#pragma once

#include <map>
#include <string>
#include <utility>

namespace engine {

// How a sprite is drawn: the name of one of the renderer's drawing routines and the float
// properties that routine reads. A value type: every sprite keeps its own copy.
class Material {
public:
    // Rows of the picture sway sideways in a wave that travels at "_RippleSpeed" (rows per
    // second of "_AnimTime"), "_RippleAmplitude" world units wide. Without speed it is still.
    static constexpr const char* kRipple = "ripple";
    // A halo behind the picture: larger copies of it, added to what lies beneath, that swell and
    // fade on a sine of "_AnimTime" at "_GlowSpeed" (radians per second), up to "_GlowSize" times
    // the picture's size beyond it.
    static constexpr const char* kGlow = "glow";

    Material() = default;
    explicit Material(std::string name, std::string routine = {})
        : name_(std::move(name)), routine_(std::move(routine)) {}

    const std::string& name() const { return name_; }
    // Empty: the plain tinted texture.
    const std::string& routine() const { return routine_; }

    bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }
    float GetFloat(const std::string& property, float fallback = 0) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }

private:
    std::string name_ = "Default";
    std::string routine_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
