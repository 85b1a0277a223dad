#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Engine;
class RectTransform;

enum class CanvasMode {
    // Drawn over the screen: laid out at the reference resolution and scaled to the screen.
    ScreenOverlay,
    // A flat panel in the world (floating cards), placed and sized by its Transform.
    WorldSpace,
};

// The root of an interface tree. A screen-overlay canvas sizes its rectangle to the screen
// (Screen, or the default virtual screen) divided by its scale factor and scales its Transform
// by that factor, so its world space is screen pixels. Keep such a canvas at the top of the
// scene; a canvas below another canvas is part of that one's tree and is not fitted. Adds a
// RectTransform to its object when created without one.
class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::ScreenOverlay;
    // The resolution the layout values are written for.
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 scales with the screen's width, 1 with its height, between them a blend (in log space).
    float matchWidthOrHeight = 0.5f;
    // Overlays with a higher order are drawn later, above the others.
    int sortOrder = 0;

    // Screen pixels per canvas unit; 1 for world-space canvases, the root's for nested ones.
    [[nodiscard]] float ScaleFactor() const { return scaleFactor_; }
    [[nodiscard]] bool IsRootCanvas() const;
    // Lays the canvas out on the current screen at once (also done every frame).
    void Fit();
    // A screen pixel (origin bottom-left) in canvas units from the canvas's bottom-left corner:
    // where an overlay element goes to sit over a world point the camera put on the screen.
    [[nodiscard]] glm::vec2 ScreenToCanvasPoint(const glm::vec2& screen) const {
        return screen / scaleFactor_;
    }

    // The active, enabled root screen overlays, back to front: by sort order, then scene order
    // (objects kept across loads last). Touches go to the front-most hit; the renderer draws
    // in this order.
    [[nodiscard]] static std::vector<Canvas*> ScreenOverlays(Engine& engine);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
