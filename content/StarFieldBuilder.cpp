#include "content/StarFieldBuilder.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Collisions.h"
#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Tuning.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/Core/CollisionComponent.h"
#include "game/Core/LinearMotionComponent.h"
#include "game/Core/Spawner.h"
#include "game/Event/CollisionEventListener.h"

namespace content {

namespace {

using engine::SceneObject;

// A star is drawn at the scale a pool gives its returned decals, so it looks the same on every
// release.
constexpr engine::Vec3 kStarScale{0.1f, 0.1f, 0.1f};
// In front of the gas cloud, which is faint enough to show them through anyway: the cloud, drawn
// first of all, then covers only the plain background, which the software renderer fills fast.
constexpr int kJustAboveTheGas = -5;

struct StarLayer {
    const char* name;
    const char* texture;
    // Before the star's scale.
    float size;
    engine::Color color;
    float speed;
    float cooldown;
    float probability;
    std::vector<float> columns;
};

const StarLayer kLayers[] = {
    {"FarStars",
     "star_far",
     1.0f,
     {0.55f, 0.6f, 0.8f, 0.7f},
     tuning::kFarStarSpeed,
     tuning::kFarStarCooldown,
     tuning::kFarStarProbability,
     {-13.6f, -11.3f, -9.1f, -6.4f, -4.2f, -1.9f, 0.6f, 2.9f, 5.3f, 7.7f, 10.2f, 12.8f}},
    {"NearStars",
     "star_near",
     2.0f,
     {0.85f, 0.9f, 1, 0.9f},
     tuning::kNearStarSpeed,
     tuning::kNearStarCooldown,
     tuning::kNearStarProbability,
     {-12.2f, -7.6f, -3.1f, 1.7f, 6.5f, 11.4f}},
};

// How one column of a layer differs from the layer's pace.
struct StarColumn {
    float x;
    float speed;
    float cooldown;
};

// A number between -1 and 1 for each column, evenly spread but in no visible order: steps of
// the golden ratio.
float Wobble(int i) {
    float step = static_cast<float>(i) * 0.618034f;
    return 2 * (step - std::floor(step)) - 1;
}

StarColumn ColumnOf(const StarLayer& layer, int column) {
    return {layer.columns[column], layer.speed * (1 + tuning::kStarSpread * Wobble(column)),
            layer.cooldown * (1 + tuning::kStarSpread * Wobble(column + 5))};
}

// Enough stars that a pool is never empty: at most one release per cooldown, each star in
// flight for as long as it takes to fall through the field, and one more for the last step.
int PoolSizeFor(const StarLayer& layer, const StarColumn& column) {
    float fall = tuning::kStarSpawnY + tuning::kPlayAreaSize.y / 2 + layer.size * kStarScale.y;
    return static_cast<int>(std::ceil(fall / column.speed / column.cooldown)) + 1;
}

std::shared_ptr<engine::Template> MakeStar(const StarLayer& layer, float speed,
                                           std::shared_ptr<Event::CollisionEvent> exit) {
    return std::make_shared<engine::Template>(layer.name, [&layer, speed, exit](SceneObject& o) {
        const GameAssets& assets = GameAssets::Get();
        o.setLocalScale(kStarScale);
        auto& sprite = o.AddComponent<engine::Sprite>(
            layer.texture, engine::Vec2{layer.size, layer.size}, kJustAboveTheGas);
        sprite.color = layer.color;
        AddSensorBody(o, {layer.size, layer.size});
        o.AddComponent<Core::LinearMotionComponent>().Speed = {0, -speed, 0};
        auto& routing = o.AddComponent<Core::CollisionComponent>();
        routing.CollisionType = assets.decalClass;
        routing.CollidesWith = {assets.playAreaClass};
        routing.CollisionExitEvent = exit;
    });
}

void BuildStarSpawner(engine::Scene& scene, const StarLayer& layer, int column) {
    std::string name = fmt::format("{}{}", layer.name, column);
    auto exit = scene.Use(std::make_shared<Event::CollisionEvent>(name + "Exit"));
    StarColumn pace = ColumnOf(layer, column);
    SceneObject& host = scene.CreateObject(name);
    host.setPosition({pace.x, tuning::kStarSpawnY, 0});
    auto& spawner = host.AddComponent<Core::Spawner>();
    spawner.template_ = MakeStar(layer, pace.speed, exit);
    spawner.cooldown = pace.cooldown;
    spawner.probability = layer.probability;
    spawner.poolSize = PoolSizeFor(layer, pace);
    Listen<Event::CollisionEventListener>(host, exit)
        .Response.Add(&spawner, &Core::Spawner::OnDecalCollisionExit);
}

}  // namespace

void BuildStarField(engine::Scene& scene) {
    for (const StarLayer& layer : kLayers) {
        for (int column = 0; column < static_cast<int>(layer.columns.size()); ++column) {
            BuildStarSpawner(scene, layer, column);
        }
    }
}

}  // namespace content
