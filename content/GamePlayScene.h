#pragma once

#include "engine/core/SceneManager.h"

namespace content {

// "GamePlay" as the game loads it: scenes/GamePlay.json read afresh each time (the registry, the
// managers, the cameras, the light, the City, Home and the Pawn Shop, the cars and the mission
// list) with the job board's file. The screens' theme draws the game's pictures (item, type and
// place icons, the panels' faces) into the sprite atlas as its files are read, and the houses'
// pictures join them as the board is built, so the files' sprite fields are checked against all
// of them from the second read on.
engine::SceneManager::Reader GamePlaySceneReader();

}  // namespace content
