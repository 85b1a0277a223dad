#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Image;
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

class UiBuilder;

// Fills `area` with the inspection camera's picture of the chosen item (an image named
// `pictureName`) and puts the item's icon "itemIconImg" in its top-left corner. Where the scene's
// display has no such picture, the icon stands alone, `fallbackSize` units square, at
// `fallbackCentre` from the area's middle. Returns the icon.
engine::Image& AddInspectionPicture(UiBuilder& ui, engine::Scene& scene, engine::SceneObject& area,
                                    const std::string& pictureName, float fallbackSize,
                                    glm::vec2 fallbackCentre);

}  // namespace content
