/*
 * Checks which sprites Sprite::Drawable lists and in what order: lowest order first, and the
 * earlier created first among equals. Make builds an object with a sprite, and DrawnNames turns
 * the list into object names that can be compared.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using engine::Sprite;

class SpriteTest : public testing_support::EngineFixture {
protected:
    Sprite& Make(const std::string& name, int order) {
        return Create(name).AddComponent<Sprite>("", engine::Vec2{1, 1}, order);
    }
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const Sprite* s : Sprite::Drawable()) {
            names.push_back(s->sceneObject().name());
        }
        return names;
    }
};

TEST_F(SpriteTest, DrawsByOrderThenCreation) {
    Make("back", -5);
    Make("first", 0);
    Make("front", 3);
    Make("second", 0);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back", "first", "second", "front"}));
}

TEST_F(SpriteTest, HiddenDisabledInactiveAndDestroyedSpritesAreNotDrawn) {
    Make("hidden", 0).shown = false;
    Make("disabled", 0).SetEnabled(false);
    Make("inactive", 0).sceneObject().SetActive(false);
    // The child is active itself; its inactive parent alone keeps it from being drawn.
    auto& parent = Create("parent");
    parent.SetActive(false);
    Create("child", &parent).AddComponent<Sprite>();
    engine.Destroy(Make("destroyed", 0).sceneObject());
    Make("kept", 0);
    // A frame passes after the Destroy call, so the test asks nothing of the list before then.
    Frames(1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"kept"}));
}

TEST_F(SpriteTest, ReactivatedSpriteKeepsItsCreationPlace) {
    auto& a = Make("a", 0);
    Make("b", 0);
    // Going inactive and back must not count as being created anew, which would put a behind b.
    a.sceneObject().SetActive(false);
    a.sceneObject().SetActive(true);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
