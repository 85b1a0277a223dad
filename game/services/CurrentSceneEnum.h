#pragma once

namespace game {

// The scene the advertising manager is in.
enum class CurrentSceneEnum { Splash = 0, MainMenu = 1, GamePlay = 2 };

}  // namespace game
