/*
 * Turns an entry into a volume into a house status: filter by tag, find the house manager through
 * the registry, test the side, report. Without a registry or a house manager the entry has no
 * effect.
 */
#include "game/world/PlayerHouseStatus.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "game/frame/SingletonManager.h"
#include "game/world/HouseManager.h"
#include "game/world/ObjectSide.h"

namespace game {
namespace {

constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void PlayerHouseStatus::OnEnter(const engine::Transform& volume, const engine::Collider& other,
                                int houseID) {
    const engine::SceneObject& entering = other.Owner();
    if (!entering.CompareTag(kPlayerTag)) return;
    const SingletonManager* registry = SingletonManager::Instance.Get();
    HouseManager* houses = registry ? registry->houseManager.Get() : nullptr;
    if (!houses) return;
    // A player exactly in the volume's plane counts as inside, since IsInFront is false there.
    const bool inside = !ObjectSide::IsInFront(volume, entering.GetTransform().Position());
    houses->SetPlayerHouseStatus(houseID, inside);
}

}  // namespace game
