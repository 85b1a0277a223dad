#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Component;
class Image;
class Scene;
class SceneObject;
}  // namespace engine

namespace bench {

// Builds interface trees in code, as the game's scenes were built before they became files: the
// measure the scene-loading benchmarks hold the files against. Layouts are written for a phone
// held sideways at 1920x1080 and scaled to the actual screen.
class UiBuilder {
public:
    // Where an element sits in its parent, in canvas units with y up.
    struct Layout {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 position{0.0f};
        glm::vec2 size{100.0f};

        // Covers the parent, less `inset` on every side.
        static Layout Fill(float inset = 0.0f) {
            return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f * inset, -2.0f * inset}};
        }
        // A box of `size` whose centre is `position` away from the point `anchor` of the parent
        // ((0, 0) its bottom-left corner, (1, 1) its top-right).
        static Layout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
            return {anchor, anchor, position, size};
        }
    };

    static constexpr glm::vec2 ReferenceResolution{1920.0f, 1080.0f};

    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    // A root object with a screen-overlay canvas; higher sort orders are drawn above.
    engine::SceneObject& MakeCanvas(const std::string& name, int sortOrder);
    // An empty element.
    engine::SceneObject& Element(const std::string& name, engine::SceneObject& parent,
                                 const Layout& layout);
    // A plain coloured rectangle that takes touches.
    engine::Image& Panel(const std::string& name, engine::SceneObject& parent, const Layout& layout,
                         const glm::vec4& color);
    // A text that lets touches through.
    engine::Text& Label(const std::string& name, engine::SceneObject& parent, const Layout& layout,
                        const std::string& text, float fontSize,
                        engine::FontStyle style = engine::FontStyle::Normal,
                        const glm::vec4& color = glm::vec4(1.0f));
    // A button with a centred caption whose click calls `method` of `target` by name.
    engine::Button& ButtonTo(const std::string& name, engine::SceneObject& parent,
                             const Layout& layout, const std::string& caption, float fontSize,
                             const glm::vec4& color, engine::Ref<engine::Component> target,
                             const std::string& method);

private:
    engine::Scene& scene_;
};

}  // namespace bench
