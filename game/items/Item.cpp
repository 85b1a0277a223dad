#include "game/items/Item.h"

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/EnvironmentIniItems.h"
#include "game/frame/GameManager.h"
#include "game/frame/InventoryItem.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/CarInventory.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/InteractableManager.h"

namespace game {
namespace {

// The card floats this far above the item's origin.
const glm::vec3 kCardOffset{0.0f, 1.0f, 0.0f};
const glm::vec4 kOutlineColor{0.0f, 1.0f, 0.0f, 1.0f};
// The thinnest a world item's box gets: a thinner one (a lock pick is 6 mm thick) tips, jitters
// or sinks through the ground, and is too small a target to aim at.
constexpr float kMinColliderSize = 0.05f;

// The object of the model whose mesh sizes the collider: the handler's mesh object when the
// model has a handler, else the first object of the model (root first) that draws a mesh.
engine::SceneObject* MeshObjectOf(engine::SceneObject& model,
                                  const PlayerInventoryModelHandler* handler) {
    if (handler) return handler->modelObj.Get();
    auto* renderer = model.GetComponentInChildren<engine::MeshRenderer>(true);
    return renderer ? &renderer->Owner() : nullptr;
}

}  // namespace

void Item::OnEnable() {
    if (GameManager* manager = Manager()) detailsCanvasObj = manager->itemDetailsCanvas;
}

void Item::SetValues(const std::string& id, bool storeOnCar,
                     std::shared_ptr<ItemDataScriptable> data) {
    itemUniqueID = id;
    itemStoreOnCar = storeOnCar;
    itemData = std::move(data);
    if (!itemData || !itemData->itemModelObj.IsSet()) return;

    engine::SceneObject& model = GetEngine().Instantiate(itemData->itemModelObj, &GetTransform());
    auto& line = model.AddComponent<engine::Outline>(kOutlineColor);
    line.SetEnabled(false);
    outline = &line;
    modelHandler = model.GetComponent<PlayerInventoryModelHandler>();
    meshFilter = MeshObjectOf(model, modelHandler.Get());
    ResizeCollider();
}

void Item::ResizeCollider() {
    if (!meshFilter) {
        engine::Log::Error("Target mesh transform is not assigned!");
        return;
    }
    const auto* renderer = meshFilter->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh) {
        engine::Log::Error("The target mesh transform '{}' has no mesh!", meshFilter->Name());
        return;
    }
    if (!objCollider) {
        engine::Log::Error("The item '{}' has no box collider to fit", Owner().Name());
        return;
    }
    const engine::Bounds& bounds = renderer->mesh->GetBounds();
    const engine::Transform& meshTransform = meshFilter->GetTransform();
    // Scaled but not turned by the mesh object: the box stays aligned with the item.
    const glm::vec3 scale = meshTransform.LossyScale();
    objCollider->SetSize(glm::max(2.0f * bounds.extents * scale, glm::vec3(kMinColliderSize)));
    objCollider->SetCentre(
        GetTransform().InverseTransformPoint(meshTransform.Position() + bounds.center * scale));
}

void Item::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

void Item::ShowDetails() {
    GameManager* manager = Manager();
    if (!detailsCanvasObj || !itemData || !manager) return;
    playerCamTrans = manager->mainCamObj ? &manager->mainCamObj->Owner() : nullptr;

    detailsCanvasObj->SetDetailsOf(*itemData, manager->itemsTypeSP);

    glm::vec3 place = GetTransform().Position() + kCardOffset;
    if (modelHandler) place += modelHandler->detailsCanvasOffset;
    engine::SceneObject& card = detailsCanvasObj->Owner();
    card.GetTransform().SetPosition(place);
    card.SetActive(true);
    StopRoutine(rotateCanvasCoro);
    rotateCanvasCoro = StartRoutine(RotateCanvas(&card, playerCamTrans));
}

void Item::HideDetails() {
    if (detailsCanvasObj) detailsCanvasObj->Owner().SetActive(false);
    StopRoutine(rotateCanvasCoro);
}

void Item::OnIntraction() {
    FPSControllerNewInputs* controller = PlayerLookup::Controller();
    // Hands full: nothing else can be taken, not even for the grab. At the pickup's bed, though,
    // the player aiming at what already lies there means to put the carried item in beside it.
    if (controller && controller->anim && controller->anim->isItemPicked) {
        if (CarInventory* boot = itemStoreOnCar ? PlayerInventory::OwnBoot() : nullptr)
            boot->OnIntraction();
        return;
    }
    engine::Log::Info("OnIntraction");
    if (controller) controller->TriggerGrabAnim();
    if (!itemData) {
        engine::Log::Warning("The item '{}' has no item data and cannot be taken", itemUniqueID);
        return;
    }
    const bool taken = itemData->isInventoryItem ? TakeIntoBag() : TakeInHands(controller);
    if (!taken || OnPickedItem.empty()) return;
    // Taken off first: a callback may attach a new one, which waits for the next use.
    const std::vector<std::function<void()>> callbacks = std::move(OnPickedItem);
    OnPickedItem.clear();
    for (const auto& callback : callbacks) {
        if (callback) callback();
    }
}

bool Item::TakeIntoBag() {
    // The item leaving the world and arriving in the bag (or the coins) are one save.
    const StorageManager::OneSave oneSave(PlayerLookup::Storage());
    const float reach = intrectionDistance;
    // Out of focus at once, so the same press cannot reach it again.
    SetIntrectionDistance(0.0f);

    if (itemData->houseItemType == HouseItemType::Cash) {
        StorageManager* storage = PlayerLookup::Storage();
        if (!storage) {
            // Picking it up would lose the coins.
            engine::Log::Warning("No storage manager: the cash '{}' stays where it is",
                                 itemUniqueID);
            SetIntrectionDistance(reach);
            return false;
        }
        LeaveWorld();
        storage->UpdateCoins(itemData->salePrice);
        return true;
    }

    PlayerInventory* bag = PlayerLookup::Bag();
    if (!bag) engine::Log::Warning("No player bag: '{}' stays where it is", itemUniqueID);
    const auto entry = itemData->OneUnit();
    // A full bag (logged by the bag) leaves the item lying here, ready to be used again.
    if (!bag || !bag->StoreItemOnStorage(entry)) {
        SetIntrectionDistance(reach);
        return false;
    }
    LeaveWorld();
    return true;
}

bool Item::TakeInHands(FPSControllerNewInputs* controller) {
    if (!controller) {
        engine::Log::Warning("No player to carry '{}'", itemUniqueID);
        return false;
    }
    // The controller ignores a pick-up while crouched; the item must not leave the boot then.
    if (controller->isCrouching) return false;
    if (itemStoreOnCar) LeaveCar();
    controller->PickItem(*this);
    // In the hands it is no longer what the player aims at: its card and outline go, and the
    // aim starts afresh.
    HideDetails();
    OnHovering(false);
    if (PlayerScriptsContainer* player = PlayerLookup::Player();
        player && player->interactableManager) {
        player->interactableManager->ResetIntractable();
    }
    return true;
}

void Item::LeaveWorld() {
    HideDetails();
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (registry && registry->itemsManager) {
        registry->itemsManager->RemoveItemOnEnv(*this);
    } else {
        GetEngine().Destroy(Owner());
    }
    PlayerScriptsContainer* player = PlayerLookup::Player();
    if (player && player->interactableManager) player->interactableManager->ResetIntractable();
}

void Item::LeaveCar() {
    const std::string name(HouseItemTypeName(itemData->houseItemType));
    StorageManager* storage = PlayerLookup::Storage();
    // The unit leaves the boot's entry directly: the boot gives up this very item below, not
    // some other unit of the same name.
    if (PlayerInventory* bag = PlayerLookup::Bag()) {
        if (const auto entry = bag->FindItemByName(name)) {
            bag->RemoveSingleItem(entry);
            bag->Save();
        }
    }
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const VehicleComponentsContainer* car = registry ? registry->mainVehicle.Get() : nullptr;
    if (CarInventory* boot = PlayerInventory::OwnBoot()) boot->RemoveItemOnCar(*this);
    if (storage) {
        // Saved at the car's exit point, where a dropped item can be found again; the player's
        // own pose stands in when the car has none.
        const engine::Transform* exit = &GetTransform();
        if (car && car->playerExitTrans) {
            exit = &car->playerExitTrans->GetTransform();
        } else if (const PlayerScriptsContainer* player = PlayerLookup::Player()) {
            exit = &player->GetTransform();
        }
        EnvironmentIniItems record;
        record.uniqueID = itemUniqueID;
        record.itemName = name;
        record.lastPos = exit->Position();
        record.lastRot = exit->Rotation();
        storage->SetEnvItemData(record);
    }
    if (objCollider) objCollider->SetIsTrigger(false);
}

void Item::AssignOnPickedItemAction(std::function<void()> callback) {
    OnPickedItem.push_back(std::move(callback));
}

}  // namespace game
