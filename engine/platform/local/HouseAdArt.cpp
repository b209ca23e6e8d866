/*
 * Draws the house ads from simple parts: a canvas root, with boxes and text labels as child
 * objects. CanvasRoot(), Box() and Label() create these through the current engine, so there must
 * be one when a builder is called. The order of the calls counts, since backgrounds are added
 * first and what belongs on them after.
 */
#include "engine/platform/local/HouseAdArt.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::house_ad_art {

namespace {

constexpr Color kBorder{1, 0.82f, 0.3f, 1};
constexpr Color kPanel{0.05f, 0.07f, 0.16f, 1};
constexpr Color kTitle{1, 0.82f, 0.3f, 1};
constexpr Color kLine{0.85f, 0.93f, 1, 1};
constexpr Color kDim{0.55f, 0.62f, 0.75f, 1};
constexpr Color kPicture{1, 1, 1, 1};
constexpr float kBorderWidth = 2;

Image& Box(SceneObject& parent, Vec2 size, Vec3 at, Color color, const std::string& texture = "") {
    SceneObject& host = Engine::Get().CreateObject("Box", &parent);
    auto& box = host.AddComponent<Image>(texture);
    box.size = size;
    box.color = color;
    host.setLocalPosition(at);
    return box;
}

Text& Label(SceneObject& parent, const std::string& text, Vec2 size, Vec3 at, float fontSize,
            Color color, TextAlign align = TextAlign::Center) {
    SceneObject& host = Engine::Get().CreateObject("Text", &parent);
    auto& label = host.AddComponent<Text>(text, fontSize);
    label.size = size;
    label.color = color;
    label.alignment = align;
    host.setLocalPosition(at);
    return label;
}

SceneObject& CanvasRoot(const char* name, int order) {
    SceneObject& root = Engine::Get().CreateObject(name);
    root.AddComponent<Canvas>().order = order;
    return root;
}

}  // namespace

SceneObject& BuildBanner(const HouseAd& ad, AdSize size, AdPosition position) {
    SceneObject& root = CanvasRoot("HouseBanner", kBannerOrder);
    auto w = static_cast<float>(size.width);
    auto h = static_cast<float>(size.height);
    // The canvas object stands at the screen's centre; the banner hugs the asked edge.
    float y = (position == AdPosition::Top ? 1 : -1) * (Canvas::kReferenceHeight - h) / 2;
    SceneObject& banner = Engine::Get().CreateObject("Banner", &root);
    // The centre is moved by half of the height the banner leaves free, which puts its outer edge
    // on the screen's edge. The parts below are placed relative to this centre.
    banner.setLocalPosition({0, y, 0});
    Box(banner, {w, h}, {}, kBorder);
    // Smaller by the border width on each side, so the box beneath shows as a frame.
    Box(banner, {w - 2 * kBorderWidth, h - 2 * kBorderWidth}, {}, kPanel);
    // The picture's width. In a banner 50 high it is 38, and the text starts at 38 + 16 = 54,
    // which leaves 8 units on either side of the picture.
    float picture = h - 12;
    float textLeft = ad.picture.empty() ? 10 : picture + 16;
    if (!ad.picture.empty()) {
        Box(banner, {picture, picture / ad.pictureAspect}, {-w / 2 + 8 + picture / 2, 0, 0},
            kPicture, ad.picture);
    }
    // The 34 units kept free at the right are for the AD mark, which is 24 wide, centred 18 from
    // the edge, and so reaches 30 inwards.
    float textWidth = w - textLeft - 34;
    // Labels are placed by their centre, hence the half width added to the left edge.
    float textX = -w / 2 + textLeft + textWidth / 2;
    Label(banner, ad.title, {textWidth, h * 0.45f}, {textX, h * 0.2f, 0}, h * 0.36f, kTitle,
          TextAlign::Left);
    Label(banner, ad.line, {textWidth, h * 0.35f}, {textX, -h * 0.22f, 0}, h * 0.24f, kLine,
          TextAlign::Left);
    Label(banner, "AD", {24, 16}, {w / 2 - 18, h / 2 - 12, 0}, 11, kDim);
    return root;
}

Card BuildCard(const HouseAd& ad) {
    SceneObject& root = CanvasRoot("HouseCard", kCardOrder);
    Box(root, {Canvas::kReferenceWidth, Canvas::kReferenceHeight}, {}, kPanel);
    Box(root, {Canvas::kReferenceWidth - 40, 4}, {0, 300, 0}, kBorder);
    Box(root, {Canvas::kReferenceWidth - 40, 4}, {0, -300, 0}, kBorder);
    if (!ad.picture.empty()) {
        // With an aspect of 1.5 the picture is 180 by 120 and spans y from 100 to 220.
        Box(root, {180, 180 / ad.pictureAspect}, {0, 160, 0}, kPicture, ad.picture);
    }
    Label(root, ad.title, {1000, 130}, {0, 0, 0}, 110, kTitle);
    Label(root, ad.line, {1000, 60}, {0, -100, 0}, 34, kLine);
    Label(root, "AD", {60, 30}, {590, 330, 0}, 18, kDim);
    // Starts empty; InterstitialCard::Update() writes the text, which changes with the time left.
    Text& hint = Label(root, "", {1000, 40}, {0, -250, 0}, 22, kDim);
    // The references hold only as long as the scene keeps these objects, so InterstitialCard
    // stores them as Refs it can test.
    return {root, hint};
}

}  // namespace engine::house_ad_art
