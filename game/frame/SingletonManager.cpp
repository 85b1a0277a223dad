#include "game/frame/SingletonManager.h"

namespace game {

void SingletonManager::OnCreate() {
    if (!Instance) Instance = this;
}

}  // namespace game
