/*
 * Turns names, layouts and colours into objects of one scene, each step resting on the one below.
 * Element makes the child object and its rectangle, Panel and Label put a picture or a text on
 * such an element, and ButtonTo lays a label over a panel. What comes back is a reference to the
 * new object or component, through which the caller can go on changing it.
 */
#include "bench/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace bench {

engine::SceneObject& UiBuilder::MakeCanvas(const std::string& name, int sortOrder) {
    engine::SceneObject& root = scene_.CreateObject(name);
    root.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = ReferenceResolution;
    canvas.sortOrder = sortOrder;
    return root;
}

engine::SceneObject& UiBuilder::Element(const std::string& name, engine::SceneObject& parent,
                                        const Layout& layout) {
    engine::SceneObject& object = scene_.CreateObject(name, &parent.GetTransform());
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    // With both anchors at one point this is the box's own size; with anchors spread it is added
    // to the parent's span, so Fill(10) gives -20 on each axis and leaves 10 free on each side.
    rect.SetSizeDelta(layout.size);
    rect.SetAnchoredPosition(layout.position);
    return object;
}

engine::Image& UiBuilder::Panel(const std::string& name, engine::SceneObject& parent,
                                const Layout& layout, const glm::vec4& color) {
    engine::Image& image = Element(name, parent, layout).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& UiBuilder::Label(const std::string& name, engine::SceneObject& parent,
                               const Layout& layout, const std::string& text, float fontSize,
                               engine::FontStyle style, const glm::vec4& color) {
    engine::Text& label = Element(name, parent, layout).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.style = style;
    label.color = color;
    label.alignment = engine::TextAlignment::MiddleCenter;
    // ButtonTo stretches its caption over the whole face, so a caption that took touches would
    // stand between the finger and the button.
    label.receivesTouches = false;
    return label;
}

engine::Button& UiBuilder::ButtonTo(const std::string& name, engine::SceneObject& parent,
                                    const Layout& layout, const std::string& caption,
                                    float fontSize, const glm::vec4& color,
                                    engine::Ref<engine::Component> target,
                                    const std::string& method) {
    engine::Image& face = Panel(name, parent, layout, color);
    engine::Button& button = face.Owner().AddComponent<engine::Button>();
    // The method is given as a string, so renaming it in the target's class means changing the
    // callers too.
    button.onClick.AddSceneListener(std::move(target), method);
    Label("Caption", face.Owner(), Layout::Fill(), caption, fontSize, engine::FontStyle::Bold);
    return button;
}

}  // namespace bench
