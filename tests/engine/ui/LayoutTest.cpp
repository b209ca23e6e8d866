/*
 * Checks where canvas elements land on the screen for a given viewport. Canvas units are those of
 * a 1280 x 720 picture with y upwards, while screen rectangles have y downwards, so several
 * expected values subtract the height. Tests build elements below a canvas, set anchor, position
 * or scale, and compare Rect with numbers worked out by hand; the last one covers which canvases
 * are drawn and in what order.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabel.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Viewport;

class LayoutTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        canvasObject = &Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
    }

    engine::SceneObject* canvasObject = nullptr;
    Viewport full = Viewport::Letterbox(1280, 720);
};

TEST_F(LayoutTest, AnchorAndPositionPlaceTheElementOnTheCanvas) {
    auto& text = Create("Score", canvasObject).AddComponent<engine::Text>("0");
    // {1, 1} is the upper right corner, and the position is the offset of the element's centre
    // from it: x 1280 - 110 = 1170 and y 30 from the top. Half the size taken off gives the corner
    // at 1070, 10.
    text.anchor = {1, 1};
    text.size = {200, 40};
    text.sceneObject().setLocalPosition({-110, -30, 0});
    engine::ScreenRect r = text.Rect(full);
    EXPECT_FLOAT_EQ(r.x, 1280 - 110 - 100);
    EXPECT_FLOAT_EQ(r.y, 30 - 20);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 40);
}

TEST_F(LayoutTest, ElementsMoveWithTheirParentsAndGrowWithTheirScale) {
    // Elements are placed relative to the canvas, so moving the canvas object itself must not show
    // in the result: x stays 640.
    canvasObject->setPosition({50, 0, 0});
    auto& panel = Create("Panel", canvasObject);
    panel.setLocalPosition({0, 100, 0});
    panel.setLocalScale({2, 2, 1});
    auto& text = Create("Line", &panel).AddComponent<engine::Text>("hi");
    text.size = {100, 20};
    engine::ScreenRect r = text.Rect(full);
    EXPECT_FLOAT_EQ(r.centre().x, 640);
    EXPECT_FLOAT_EQ(r.centre().y, 360 - 100);
    // The panel's scale of 2 doubles the 100 units of width, and drawScale passes the same factor
    // on for the drawing of the text.
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(text.drawScale(), 2);
}

TEST_F(LayoutTest, CanvasUnitsScaleToTheViewport) {
    Viewport small = Viewport::Letterbox(640, 480);
    // The lower right corner of the canvas. At half size the picture is 360 pixels high below a
    // bar of 60, so its lower edge is at 60 + 360 = 420.
    Vec2 s = engine::Canvas::ToScreen({1280, 0}, small);
    EXPECT_FLOAT_EQ(s.x, 640);
    EXPECT_FLOAT_EQ(s.y, 420);
    Vec2 back = engine::Canvas::FromScreen(s, small);
    EXPECT_FLOAT_EQ(back.x, 1280);
    EXPECT_FLOAT_EQ(back.y, 0);
}

TEST_F(LayoutTest, WorldLabelStandsWhereTheCameraShowsItsWorldPosition) {
    Viewport view = Viewport::Letterbox(640, 480);
    auto& label = Create("Label", canvasObject).AddComponent<engine::WorldLabel>("+50", 24);
    label.size = {80, 30};
    // The world's origin and a point to either side of it, to catch a wrong sign or scale that the
    // origin alone would hide.
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{4, 3, 0}, Vec3{-12, -7.5f, 0}}) {
        label.sceneObject().setPosition(world);
        Vec2 expected = engine::Camera::main().WorldToScreen(world.xy(), view);
        engine::ScreenRect r = label.Rect(view);
        EXPECT_NEAR(r.centre().x, expected.x, 1e-3f);
        EXPECT_NEAR(r.centre().y, expected.y, 1e-3f);
        // The label's place comes from the camera but its size from the viewport: 80 units at half
        // size are 40 pixels.
        EXPECT_FLOAT_EQ(r.width, 40);
    }
    label.sceneObject().setLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(label.Rect(view).width, 20);
}

TEST_F(LayoutTest, CanvasesDrawByOrderAndOnlyWhileLive) {
    auto& front = Create("Front").AddComponent<engine::Canvas>();
    front.order = 5;
    auto& hidden = Create("Hidden").AddComponent<engine::Canvas>();
    hidden.sceneObject().SetActive(false);
    auto drawn = engine::Canvas::Drawable();
    // The fixture's canvas and the front one; the hidden one is left out altogether.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(&drawn[0]->sceneObject(), canvasObject);
    EXPECT_EQ(drawn[1], &front);
    EXPECT_EQ(engine::Canvas::Of(front.sceneObject()), &front);
}

}  // namespace
