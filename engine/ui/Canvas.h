#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRoster.h"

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
    // Lays the canvas out on the current screen at once (also done every frame; its elements are
    // placed again only when something could have moved them, see RectTransform).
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
    // The active, enabled root canvases of one mode, in scene order (objects kept across loads
    // last). Found among the enabled canvases, without walking the scene.
    [[nodiscard]] static std::vector<Canvas*> RootCanvases(Engine& engine, CanvasMode mode);

    ~Canvas() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    template <class>
    friend class ComponentRoster;

    float scaleFactor_ = 1.0f;
    // RectTransform::PlacementVersion when the tree was last placed; 0 before the first time.
    std::uint64_t placedVersion_ = 0;
    int rosterSlot_ = -1;
};

}  // namespace engine
