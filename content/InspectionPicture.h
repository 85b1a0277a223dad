#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}  // namespace engine

namespace content {

// Where the inspection camera draws into a texture (the scene display's inventoryCam), fills
// `area` with its picture of the chosen item, an image named `pictureName` under the item's
// icon, the child `iconName`, which moves to a corner: `cornerAnchor` of the area, `cornerPosition`
// from it, `cornerSize` large. Without such a camera the icon stays as the file placed it. The
// object generator "InspectionPicture".
void AddInspectionPicture(engine::SceneObject& area, const std::string& pictureName,
                          const std::string& iconName, glm::vec2 cornerAnchor,
                          glm::vec2 cornerPosition, glm::vec2 cornerSize);

}  // namespace content
