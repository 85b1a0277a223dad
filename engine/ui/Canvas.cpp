/*
 * Fits root screen overlays to the screen and lists them for drawing and touch. Fit runs on enable
 * and again each late frame, so screen or setting changes are picked up without a notification;
 * the rectangles below are refreshed only after it. The stored scale factor links layout to
 * pixels, and nested canvases copy it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Fit();
}

void Canvas::OnLateFrame() {
    Fit();
    if (const RectTransform* rect = GetComponent<RectTransform>()) rect->RefreshHierarchy();
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

void Canvas::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!IsRootCanvas()) {
        // Part of the tree above: drawn at that canvas's scale.
        const Canvas* above = GetTransform().Parent()->Owner().GetComponentInParent<Canvas>();
        // Reads the factor stored by the last Fit of the canvas above; that canvas is not refitted
        // here.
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
        const float logWidth = std::log2(screen.x / referenceResolution.x);
        const float logHeight = std::log2(screen.y / referenceResolution.y);
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Blending logarithms makes opposite ratios cancel out: at match 0.5, twice the width and
        // half the height give 2^0 = 1. A 3840x1080 screen against 1920x1080 gives 2^0.5, about
        // 1.41.
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    scaleFactor_ = scale;
    Transform& transform = GetTransform();
    if (transform.LocalScale() != glm::vec3(scale, scale, 1.0f)) {
        transform.SetLocalScale({scale, scale, 1.0f});
    }
    rect->SetSizeDelta(screen / scale);
    // Offsets by the pivot in pixels, so the lower-left corner lands on the origin: pivot (0.5,
    // 0.5) on 1920x1080 gives (960, 540).
    rect->SetAnchoredPosition(rect->Pivot() * screen);
}

std::vector<Canvas*> Canvas::ScreenOverlays(Engine& engine) {
    std::vector<Canvas*> overlays;
    for (Scene* scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        for (Canvas* canvas : scene->FindObjectsOfType<Canvas>()) {
            if (canvas->IsActiveAndEnabled() && canvas->mode == CanvasMode::ScreenOverlay &&
                canvas->IsRootCanvas()) {
                overlays.push_back(canvas);
            }
        }
    }
    // Stability keeps equal orders as collected, active scene before persistent scene.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return overlays;
}

}  // namespace engine
