/*
 * Fits root overlay canvases to the screen and lists the enabled canvases in drawing order.
 * Enabling puts a canvas in the roster and fits it; each late frame fits it again, then places its
 * elements if the placement version has changed. RootCanvases filters and orders the roster, and
 * ScreenOverlays sorts that result by `sortOrder`.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

Canvas::~Canvas() {
    ComponentRoster<Canvas>::Remove(*this);
}

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    ComponentRoster<Canvas>::Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    ComponentRoster<Canvas>::Remove(*this);
}

void Canvas::OnLateFrame() {
    Fit();
    // Layout setters place what they change at once; what else can move elements (a new
    // parent, an element that appeared or became active) shows in the placement version.
    const std::uint64_t version = RectTransform::PlacementVersion();
    if (version == placedVersion_) return;
    placedVersion_ = version;
    if (const RectTransform* rect = GetComponent<RectTransform>()) rect->RefreshHierarchy(false);
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, so the canvas does not find itself.
    return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

void Canvas::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!IsRootCanvas()) {
        // Part of the tree above: drawn at that canvas's scale.
        const Canvas* above = GetTransform().Parent()->Owner().GetComponentInParent<Canvas>();
        // Not being a root means there is a parent with a canvas at or above it, so neither
        // pointer is checked.
        scaleFactor_ = above->ScaleFactor();
        return;
    }
    if (mode != CanvasMode::ScreenOverlay || !rect) {
        scaleFactor_ = 1.0f;
        return;
    }
    const glm::vec2 screen = Screen::SizeOf(GetEngine());
    float scale = 1.0f;
    if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) {
        // Blends the two ratios as powers of two. A 3840x1080 screen with a 1920x1080 reference
        // gives logs 1 and 0; a match of 0.5 makes 0.5, so the scale is about 1.41, where match 0
        // gives 2 and match 1 gives 1.
        const float logWidth = std::log2(screen.x / referenceResolution.x);
        const float logHeight = std::log2(screen.y / referenceResolution.y);
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    scaleFactor_ = scale;
    Transform& transform = GetTransform();
    if (transform.LocalScale() != glm::vec3(scale, scale, 1.0f)) {
        transform.SetLocalScale({scale, scale, 1.0f});
    }
    rect->SetSizeDelta(screen / scale);
    // Puts the pivot at its own share of the screen, so the bottom-left corner lands on pixel (0,
    // 0) whatever the pivot is.
    rect->SetAnchoredPosition(rect->Pivot() * screen);
}

std::vector<Canvas*> Canvas::ScreenOverlays(Engine& engine) {
    std::vector<Canvas*> overlays = RootCanvases(engine, CanvasMode::ScreenOverlay);
    // Stable, so that overlays with equal `sortOrder` stay in scene order.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return overlays;
}

std::vector<Canvas*> Canvas::RootCanvases(Engine& engine, CanvasMode mode) {
    // Scene order: the scene (the active one first), then the sibling indices from the root
    // down, compared as a depth-first walk meets them.
    struct Placed {
        Canvas* canvas;
        std::vector<int> path;
    };
    Scene* const scenes[] = {&engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()};
    std::vector<Placed> found;
    for (Canvas* canvas : ComponentRoster<Canvas>::All()) {
        if (&canvas->GetEngine() != &engine || canvas->mode != mode ||
            !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) {
            continue;
        }
        const auto scene = std::find(std::begin(scenes), std::end(scenes), &canvas->GetScene());
        if (scene == std::end(scenes)) continue;
        Placed& placed = found.emplace_back(Placed{canvas, {}});
        for (const Transform* t = &canvas->GetTransform(); t; t = t->Parent())
            placed.path.push_back(t->SiblingIndex());
        // Pushed last and reversed to the front, the scene index outweighs the sibling indices.
        // Child 1 of root 2 in the active scene gives {0, 2, 1}, which sorts after its parent's
        // {0, 2} and before {0, 3} and the persistent scene's paths, which start with 1.
        placed.path.push_back(static_cast<int>(scene - std::begin(scenes)));
        std::reverse(placed.path.begin(), placed.path.end());
    }
    std::sort(found.begin(), found.end(),
              [](const Placed& a, const Placed& b) { return a.path < b.path; });
    std::vector<Canvas*> result;
    result.reserve(found.size());
    for (const Placed& placed : found) result.push_back(placed.canvas);
    return result;
}

}  // namespace engine
