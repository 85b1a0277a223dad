#pragma once

#include "engine/core/SceneManager.h"

namespace content {

// "GamePlay" as the game loads it: scenes/GamePlay.json read afresh each time (the registry, the
// managers, the cameras, the light, the City, Home and the Pawn Shop, the cars and the mission
// list) with the job board's file, and built with the game's pictures (item, type, display and
// place icons) put into the sprite atlas first. The pictures the scene draws (the houses', the
// panels' faces) join them as it is built, so the files' sprite fields are checked against all
// of them from the second read on.
engine::SceneManager::Reader GamePlaySceneReader();

}  // namespace content
