#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// The pawn shop, root "PawnShop" at `origin`: a shop room behind a car park by a street. Direct
// children of the root name what the game reaches: "Counter", the shopkeeper "ShopKeeper" behind
// it (a figure with its "Head" drawn apart, a solid collider on the interaction layer, its
// PawnShopInteractionHandler speaking through its own AudioSource, and over his head the hidden
// speech bubble "pawnShopManDialougeCanvasObj" with its text "pawnShopManDialougeTxt"), the
// entrance door "PawnShopDoor" (a PawnShopDoorHandler with a disabled outline, hinged at its
// origin, whose animator swings it on the triggers "in" and "out" and closes it on "defaultAnim"),
// the sell screen's opener "pawnShopManager" (a PawnShopManager), the map stand
// "PawnShopLocationPicker" (on the interaction layer, outline disabled), the car's parking place
// "carPawnShopPos" and the player's arrival "playerPawnShopPos" inside, facing the counter.
engine::SceneObject& BuildPawnShop(engine::Scene& scene, const glm::vec3& origin);

}  // namespace content
