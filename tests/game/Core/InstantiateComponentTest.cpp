/*
 * Checks where a spawner puts the copy it makes and how often it makes one. The fixture's template
 * pushes the root of every copy it builds into copies, and the tests read that list after calling
 * Instantiate, either directly or through a listener on a raised channel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/Core/InstantiateComponent.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventListener.h"
#include "game/Event/Records.h"
#include "support/EngineFixture.h"

namespace {

class InstantiateFixture : public testing_support::EngineFixture {
protected:
    Core::InstantiateComponent& Spawner(engine::SceneObject* parent) {
        engine::SceneObject& object = Create("Alien", parent);
        object.setLocalPosition({1, 2, 0});
        object.setLocalRotation(engine::Quat::AboutZ(45));
        auto& spawner = object.AddComponent<Core::InstantiateComponent>();
        spawner.template_ = explosion;
        return spawner;
    }

    std::vector<engine::Ref<engine::SceneObject>> copies;
    // The callback captures the fixture, so the template must not build anything once the fixture
    // is gone.
    std::shared_ptr<engine::Template> explosion = std::make_shared<engine::Template>(
        "Explosion", [this](engine::SceneObject& root) { copies.emplace_back(&root); });
};

class PlacementTest : public InstantiateFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PlacementTest, CopiesASiblingAtItsWorldPositionWithoutRotation) {
    engine::SceneObject* formation = nullptr;
    if (GetParam()) {
        formation = &Create("Formation");
        formation->setPosition({-3, 4, 0});
        formation->setRotation(engine::Quat::AboutZ(90));
    }
    // In the formation the expected place differs from the local one: (1, 2) turned by 90 degrees
    // is (-2, 1), and adding (-3, 4) gives (-5, 5). A copy placed by local position would fail
    // here.
    Core::InstantiateComponent& spawner = Spawner(formation);
    const engine::Vec3 at = spawner.sceneObject().position();

    spawner.Instantiate();

    ASSERT_EQ(copies.size(), 1u);
    engine::SceneObject& copy = *copies[0];
    EXPECT_EQ(copy.parent(), formation);
    EXPECT_NEAR(copy.position().x, at.x, 1e-5);
    EXPECT_NEAR(copy.position().y, at.y, 1e-5);
    EXPECT_NEAR(copy.rotation().zDegrees(), 0, 1e-3);
    EXPECT_TRUE(copy.children().empty());
}

INSTANTIATE_TEST_SUITE_P(Parents, PlacementTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InFormation" : "TopLevel"; });

using InstantiateComponentTest = InstantiateFixture;

TEST_F(InstantiateComponentTest, CopiesOnEveryRaiseOfAWiredChannel) {
    Core::InstantiateComponent& spawner = Spawner(nullptr);
    auto died = std::make_shared<Event::GameEvent>("died");
    engine::SceneObject& wiring = Create("DeathWiring", &spawner.sceneObject());
    // Inactive until Event and Response are both set, so that the listener is complete when
    // activation reaches it.
    wiring.SetActive(false);
    auto& listener = wiring.AddComponent<Event::GameEventListener>();
    listener.Event = died;
    listener.Response.Add(&spawner, &Core::InstantiateComponent::Instantiate);
    wiring.SetActive(true);

    // No frame runs between the raises and the check, so each copy has to be made within the raise
    // itself.
    died->Raise(Event::RecordNow(spawner.sceneObject()));
    died->Raise(Event::RecordNow(spawner.sceneObject()));

    EXPECT_EQ(copies.size(), 2u);
}

}  // namespace
