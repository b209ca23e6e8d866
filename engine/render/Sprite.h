#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Material.h"

namespace engine {

// A picture drawn at its object's world position, z rotation and scale. Plain data and a
// registry of the live sprites: it works the same whether or not anything draws.
class Sprite : public Component {
public:
    Color color;
    bool shown = true;
    // Lower orders are drawn first; equal orders in creation order.
    int order = 0;
    // The name of a pixel-art texture; empty draws a plain rectangle of `color`.
    std::string texture;
    // Which frame of an animated texture; counts past the last frame start again at the first.
    int frame = 0;
    // World units before the object's scale.
    Vec2 size{1, 1};

    Sprite() = default;
    explicit Sprite(std::string textureName, Vec2 worldSize = {1, 1}, int drawOrder = 0);
    ~Sprite() override;

    // This sprite's own copy: changing it never reaches another sprite.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetMaterial(const Material& material) { material_ = material; }

    // The sprites to draw this frame: live and shown, in drawing order.
    static std::vector<const Sprite*> Drawable();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Material material_;
};

}  // namespace engine
