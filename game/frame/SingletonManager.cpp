#include "game/frame/SingletonManager.h"

#include "engine/camera/Camera.h"
#include "game/frame/GameManager.h"

namespace game {

void SingletonManager::OnCreate() {
    if (!Instance) Instance = this;
    // The follow camera moves the game's one camera while the player drives.
    if (vehicleCam && gameManager && gameManager->mainCamObj) {
        vehicleCam->actualCamera = &gameManager->mainCamObj->Owner();
    }
}

}  // namespace game
