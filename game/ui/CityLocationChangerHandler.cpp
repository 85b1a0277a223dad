/*
 * Walking into this trigger opens the display's location picker, reached through the registry;
 * colliders whose owner lacks the player tag are ignored.
 */
#include "game/ui/CityLocationChangerHandler.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "game/frame/SingletonManager.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void CityLocationChangerHandler::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag(kPlayerTag)) return;
    // Without a registry or a display registered in it, the entry is silently dropped.
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (registry && registry->canvasManager) registry->canvasManager->OpenLocationChangerPnl();
}

}  // namespace game
