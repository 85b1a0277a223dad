/*
 * Adds an item's icon to an area, together with the inspection camera's target texture when the
 * scene's CanvasManager leads to one.
 */
#include "content/InspectionPicture.h"

#include <glm/glm.hpp>

#include "content/UiBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/CanvasManager.h"

namespace content {

engine::Image& AddInspectionPicture(UiBuilder& ui, engine::Scene& scene, engine::SceneObject& area,
                                    const std::string& pictureName, float fallbackSize,
                                    glm::vec2 fallbackCentre) {
    using Layout = UiBuilder::Layout;
    const game::CanvasManager* display = scene.FindObjectOfType<game::CanvasManager>(true);
    // The chain may break at any step: no display, no inventoryCam, no Camera component on it or
    // no target texture all end in the fallback layout for the icon.
    const engine::Camera* inspection = display && display->inventoryCam
                                           ? display->inventoryCam->GetComponent<engine::Camera>()
                                           : nullptr;
    const bool pictured = inspection && inspection->targetTexture;
    if (pictured) {
        engine::Image& picture = ui.Panel(pictureName, area, Layout::Fill(), glm::vec4(1.0f));
        picture.texture = inspection->targetTexture;
        picture.preserveAspect = true;
        // Touches are turned off here and on the icon below, so a drag that starts over either
        // image is left to the area they lie in.
        picture.receivesTouches = false;
    }
    const Layout iconLayout =
        pictured ? Layout::At({0.0f, 1.0f}, {80.0f, -80.0f}, {120.0f, 120.0f})
                 : Layout::At({0.5f, 0.5f}, fallbackCentre, glm::vec2(fallbackSize));
    engine::Image& icon = ui.Panel("itemIconImg", area, iconLayout, glm::vec4(1.0f));
    icon.preserveAspect = true;
    icon.receivesTouches = false;
    return icon;
}

}  // namespace content
