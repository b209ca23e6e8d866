/*
 * Assembles the bonus alien and the two meteors out of components, each as a template whose
 * function fits out an object handed to it. Hits arrive through a route limited to certain
 * collision classes and set off the responses bound to it. The bonus alien takes its hits through
 * health and a death channel, while a meteor goes straight from the hit to its explosion and
 * removal. The pointers and bindings made here join components of one object, so they are set up
 * together in a single pass.
 */
#include "content/HazardTemplates.h"

#include "content/Bindings.h"
#include "content/Collisions.h"
#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Tuning.h"
#include "engine/render/Sprite.h"
#include "game/Core/DestroyByBoundary.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/InstantiateComponent.h"
#include "game/Core/LinearMotionComponent.h"
#include "game/Core/Meteor.h"

namespace content {

namespace {

struct MeteorLook {
    const char* name;
    const char* texture;
    float size;
};

constexpr MeteorLook kMeteors[] = {
    {"SmallMeteor", "meteor_small", 0.8f},
    {"LargeMeteor", "meteor_large", 1.4f},
};

// Its death is wired as an alien's is: the death channel, heard by the skill rules, leaves the
// explosion and removes the bonus alien at the end of the frame.
void BuildBonusAlien(engine::SceneObject& o, const std::shared_ptr<engine::Template>& explosion) {
    const GameAssets& assets = GameAssets::Get();
    o.AddComponent<engine::Sprite>("bonus_alien", engine::Vec2{1.6f, 0.72f}, 10).color = {1, 0.85f,
                                                                                          0.5f, 1};
    // The body is a little smaller than the 1.6 by 0.72 picture, so a grazing shot can pass.
    AddSensorBody(o, {1.5f, 0.6f});
    auto& self = o.AddComponent<Core::Spawnable>();
    self.SpawnableCreatedEvent = assets.bonusAlienCreated;
    self.SpawnableDestroyedEvent = assets.bonusAlienDestroyed;
    auto& health = o.AddComponent<Core::HealthComponent>();
    health.MaxHealth = 1;
    health.ObjectDiedEvent = assets.bonusAlienDied;
    auto& remains = o.AddComponent<Core::InstantiateComponent>();
    remains.template_ = explosion;
    o.AddComponent<Core::LinearMotionComponent>().Speed = {tuning::kBonusAlienSpeed, 0, 0};
    o.AddComponent<Core::DestroyByBoundary>();

    // A hit only lowers health; the explosion and the removal wait for the death channel given to
    // the health component above.
    RouteHits(o, assets.alienClass, {assets.playerProjectileClass}, assets.bonusAlienHit)
        .Response.Add(&health, bind::DecreaseHealth);
    // The channel is shared by all bonus aliens, so the listener takes only raises sent by this
    // object; otherwise one death would burst every one in flight.
    auto& death = Listen(o, assets.bonusAlienDied, true);
    death.Response.Add(&remains, &Core::InstantiateComponent::Instantiate);
    death.Response.Add(&self, bind::Destroy);
}

void BuildMeteor(engine::SceneObject& o, const MeteorLook& look,
                 const std::shared_ptr<engine::Template>& explosion) {
    const GameAssets& assets = GameAssets::Get();
    engine::Vec2 size{look.size, look.size};
    o.AddComponent<engine::Sprite>(look.texture, size, 14);
    // The body is four fifths of the picture: 0.64 across for the small meteor's 0.8, 1.12 for the
    // large one's 1.4.
    AddSensorBody(o, size * 0.8f);
    auto& meteor = o.AddComponent<Core::Meteor>();
    meteor.SpawnableCreatedEvent = assets.meteorCreated;
    meteor.SpawnableDestroyedEvent = assets.meteorDestroyed;
    auto& remains = o.AddComponent<Core::InstantiateComponent>();
    remains.template_ = explosion;
    o.AddComponent<Core::LinearMotionComponent>().Speed = {0, -tuning::kMeteorSpeed, 0};
    o.AddComponent<Core::DestroyByBoundary>();

    auto& hits = RouteHits(o, assets.meteorClass, {assets.shipClass, assets.playerProjectileClass},
                           assets.meteorHit);
    hits.Response.Add(&remains, &Core::InstantiateComponent::Instantiate);
    hits.Response.Add(&meteor, &Core::Meteor::DestroyMeteor);
}

}  // namespace

std::shared_ptr<engine::Template> MakeBonusAlien(std::shared_ptr<engine::Template> explosion) {
    return std::make_shared<engine::Template>(
        "BonusAlien", [explosion](engine::SceneObject& o) { BuildBonusAlien(o, explosion); });
}

std::vector<std::shared_ptr<engine::Template>> MakeMeteorTemplates(
    std::shared_ptr<engine::Template> explosion) {
    std::vector<std::shared_ptr<engine::Template>> templates;
    for (const MeteorLook& look : kMeteors) {
        // Each function holds its own copy of the look and a share in the explosion, so both
        // outlive this call.
        templates.push_back(std::make_shared<engine::Template>(
            look.name,
            [look, explosion](engine::SceneObject& o) { BuildMeteor(o, look, explosion); }));
    }
    return templates;
}

}  // namespace content
