#include "game/frame/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/MethodTable.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/FPSUIDrag.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/InteractableZo.h"

namespace game {
namespace {

[[maybe_unused]] const bool kGameManagerMethods = engine::MethodTable::Register<GameManager>(
    {{"OnIntrectionBtnPress", &GameManager::OnIntrectionBtnPress},
     {"CrouchBtnAction", &GameManager::CrouchBtnAction},
     {"InteractionBtnAction", &GameManager::InteractionBtnAction}});

}  // namespace

void GameManager::OnCreate() {
    SpawnPlayer();
    CreateDetailCards();
}

void GameManager::SpawnPlayer() {
    if (!playerTemplate.IsSet()) {
        engine::Log::Error("The game manager has no player template; no player is spawned");
        return;
    }
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (playerStartingTrans) {
        position = playerStartingTrans->GetTransform().Position();
        rotation = playerStartingTrans->GetTransform().Rotation();
    }
    engine::SceneObject& player =
        GetEngine().Instantiate(playerTemplate, nullptr, position, rotation);
    PlayerScriptsContainer* scripts = player.GetComponent<PlayerScriptsContainer>();
    if (!scripts) {
        engine::Log::Error("The player template '{}' has no PlayerScriptsContainer",
                           playerTemplate.Name());
        return;
    }
    if (SingletonManager::Instance) SingletonManager::Instance->mainPlayer = scripts;
    if (fpsUIDrag) fpsUIDrag->fpsController = scripts->fpsController;
}

void GameManager::CreateDetailCards() {
    const glm::vec3 origin(0.0f);
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    if (itemDetailsCanvasTemplate.IsSet()) {
        engine::SceneObject& card =
            GetEngine().Instantiate(itemDetailsCanvasTemplate, nullptr, origin, identity);
        itemDetailsCanvas = card.GetComponent<ItemDetailsCanvasHandler>();
        card.SetActive(false);
        if (itemDetailsCanvas) {
            itemDetailsCanvas->SetDetails("", "", "", itemsTypeSP.empty() ? "" : itemsTypeSP[0]);
        }
    }
    if (houseItemDetailsCanvasTemplate.IsSet()) {
        engine::SceneObject& card =
            GetEngine().Instantiate(houseItemDetailsCanvasTemplate, nullptr, origin, identity);
        houseItemDetailsCanvas = card.GetComponent<HouseItemDetailHandler>();
        card.SetActive(false);
        if (houseItemDetailsCanvas) houseItemDetailsCanvas->SetDetails("", "", "", false, false);
    }
}

void GameManager::OnIntrectionBtnPress() {
    engine::Log::Info("ButtonPress");
    if (intractable) intractable->OnIntraction();
}

void GameManager::CrouchBtnAction() {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller()) controller->HandleCrouch();
}

void GameManager::InteractionBtnAction() {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller())
        controller->HandleInteractionInput();
}

}  // namespace game
