/*
 * Shows a camera's target texture beneath an item's icon in a UI area, after first finding the
 * display, the camera, its texture and the icon, so that a missing one ends the call before
 * anything is created or moved.
 */
#include "content/InspectionPicture.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CanvasManager.h"

namespace content {

void AddInspectionPicture(engine::SceneObject& area, const std::string& pictureName,
                          const std::string& iconName, glm::vec2 cornerAnchor,
                          glm::vec2 cornerPosition, glm::vec2 cornerSize) {
    const game::CanvasManager* display =
        area.GetScene().FindObjectOfType<game::CanvasManager>(true);
    const engine::Camera* inspection = display && display->inventoryCam
                                           ? display->inventoryCam->GetComponent<engine::Camera>()
                                           : nullptr;
    if (!inspection || !inspection->targetTexture) return;
    engine::Transform* icon = area.GetTransform().Find(iconName);
    if (!icon) {
        engine::Log::Warning("'{}' has no \"{}\" to show over the inspection picture", area.Name(),
                             iconName);
        return;
    }
    engine::SceneObject& picture = area.GetScene().CreateObject(pictureName, &area.GetTransform());
    auto& rect = picture.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with no size delta make the picture span the area and keep doing
    // so when the area is resized.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& image = picture.AddComponent<engine::Image>();
    image.texture = inspection->targetTexture;
    image.preserveAspect = true;
    // The picture covers the whole area, so it must not take touches meant for the area.
    image.receivesTouches = false;
    // Under the icon, which now marks the picture's corner.
    picture.GetTransform().SetSiblingIndex(icon->SiblingIndex());
    // With both anchors on one point the size delta is the icon's own size, not an addition to a
    // stretched one. An icon without a RectTransform keeps its place.
    if (auto* corner = icon->Owner().GetComponent<engine::RectTransform>()) {
        corner->SetAnchors(cornerAnchor, cornerAnchor);
        corner->SetSizeDelta(cornerSize);
        corner->SetAnchoredPosition(cornerPosition);
    }
}

}  // namespace content
