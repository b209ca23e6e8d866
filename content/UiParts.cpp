/*
 * Builds the texts, buttons and images of a screen, each on a new object under the given parent.
 * The three public functions share one template that creates the object and places the element,
 * then fill in what their own kind needs and return the element for further changes.
 */
#include "content/UiParts.h"

#include "content/ScreenTuning.h"

namespace content {

namespace {

// Splits the place between two holders: the offset from the anchor becomes the host object's local
// position, while anchor and size are kept in the element itself.
template <class Element>
Element& Placed(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                const UiPlace& place) {
    engine::SceneObject& host = scene.CreateObject(name, &parent);
    host.setLocalPosition(place.position);
    auto& element = host.AddComponent<Element>();
    element.anchor = place.anchor;
    element.size = place.size;
    return element;
}

}  // namespace

engine::Text& AddText(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                      const std::string& text, float fontSize, const UiPlace& place,
                      engine::Color color, engine::TextAlign align) {
    auto& element = Placed<engine::Text>(scene, parent, name, place);
    element.text = text;
    element.fontSize = fontSize;
    element.color = color;
    element.alignment = align;
    return element;
}

engine::Button& AddButton(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                          const std::string& label, float fontSize, const UiPlace& place) {
    auto& button = Placed<engine::Button>(scene, parent, name, place);
    button.label = label;
    button.fontSize = fontSize;
    // Every button starts in this one colour; a caller wanting another sets it on the returned
    // reference.
    button.color = screen::kButton;
    return button;
}

engine::Image& AddImage(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                        const std::string& texture, const UiPlace& place, engine::Color color) {
    auto& image = Placed<engine::Image>(scene, parent, name, place);
    image.texture = texture;
    image.color = color;
    return image;
}

}  // namespace content
