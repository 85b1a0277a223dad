#pragma once

#include "engine/core/SceneManager.h"

namespace content {

// "GamePlay" as the game loads it: scenes/GamePlay.json read afresh each time (the registry, the
// managers, the cameras, the light, the City, Home and the Pawn Shop, the cars and the mission
// list), with the game's pictures (item, type, display and place icons) put into the sprite
// atlas first, so the file's sprite fields are checked against them.
engine::SceneManager::Reader GamePlaySceneReader();

}  // namespace content
