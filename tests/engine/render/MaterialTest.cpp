/*
 * Checks that a material behaves as a value: a sprite keeps the copy it was given, so neither a
 * change through another sprite nor a later change to the source shows in it. Looking up
 * properties on a bare Material needs no scene, so that test does without the fixture.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"

namespace {

using engine::Material;
using engine::Sprite;

class MaterialTest : public testing_support::EngineFixture {};

TEST_F(MaterialTest, EachSpriteChangesOnlyItsOwnCopy) {
    Material shared("Water", "ripple");
    shared.SetFloat("_RippleSpeed", 2);
    auto& a = Create("a").AddComponent<Sprite>();
    auto& b = Create("b").AddComponent<Sprite>();
    a.SetMaterial(shared);
    b.SetMaterial(shared);

    // Both sprites came from one source, so b still reading 2 below shows that writing through
    // material() reaches only a's copy.
    a.material().SetFloat("_RippleSpeed", 0);
    a.material().SetFloat("_AnimTime", 4);

    EXPECT_EQ(a.material().GetFloat("_RippleSpeed"), 0);
    EXPECT_EQ(b.material().GetFloat("_RippleSpeed"), 2);
    EXPECT_FALSE(b.material().HasFloat("_AnimTime"));
    EXPECT_EQ(shared.GetFloat("_RippleSpeed"), 2);
    EXPECT_EQ(b.material().routine(), "ripple");
}

TEST_F(MaterialTest, ChangingTheSourceLaterDoesNotReachSpritesGivenIt) {
    Material shared("Glow");
    auto& a = Create("a").AddComponent<Sprite>();
    a.SetMaterial(shared);
    shared.SetFloat("_AnimTime", 9);
    EXPECT_FALSE(a.material().HasFloat("_AnimTime"));
}

TEST(Material, MissingPropertyGivesTheFallback) {
    Material m;
    EXPECT_EQ(m.name(), "Default");
    // An unset property reads as 0 unless the caller passes another fallback; a stored value wins
    // over either.
    EXPECT_EQ(m.GetFloat("_Nothing"), 0);
    EXPECT_EQ(m.GetFloat("_Nothing", 3.5f), 3.5f);
    m.SetFloat("_Nothing", 1);
    EXPECT_EQ(m.GetFloat("_Nothing", 3.5f), 1);
}

}  // namespace
