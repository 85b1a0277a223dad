#pragma once

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class FPSUIDrag;
class HouseItemDetailHandler;
class ItemDetailsCanvasHandler;
namespace ProwlmereZo {
class InteractableZo;
}

// The gameplay scene's game manager: spawns the player when the scene is created, owns the
// shared item and door cards, holds the main camera and passes the display's use and crouch
// buttons on to the player.
class GameManager : public engine::Component {
public:
    // The game's main camera.
    engine::Ref<engine::Camera> mainCamObj;
    engine::Template playerTemplate;
    // Where the player is spawned.
    engine::Ref<engine::SceneObject> playerStartingTrans;

    // The three locations' roots; only the current one is active.
    engine::Ref<engine::SceneObject> mainHouseObj;
    engine::Ref<engine::SceneObject> pawnShopObj;
    engine::Ref<engine::SceneObject> fullCityObj;
    // Where the player arrives, and where the player's car is parked, at each location.
    engine::Ref<engine::SceneObject> playerHousePos;
    engine::Ref<engine::SceneObject> playerPawnShopPos;
    engine::Ref<engine::SceneObject> carHousePos;
    engine::Ref<engine::SceneObject> carPawnShopPos;
    engine::Ref<engine::SceneObject> carCityPos;

    engine::Template itemDetailsCanvasTemplate;
    // The one item card, made at creation.
    engine::Ref<ItemDetailsCanvasHandler> itemDetailsCanvas;
    engine::Template houseItemDetailsCanvasTemplate;
    // The one door and window card, made at creation.
    engine::Ref<HouseItemDetailHandler> houseItemDetailsCanvas;
    // One icon per item type, by its value.
    std::vector<std::string> itemsTypeSP;

    // The look-drag region of the display.
    engine::Ref<FPSUIDrag> fpsUIDrag;
    // What the player aims at now, kept by the player's interaction manager; none when nothing.
    engine::Ref<ProwlmereZo::InteractableZo> intractable;

    // Uses the current focus, if there is one.
    void OnIntrectionBtnPress();
    // The display's crouch and use buttons.
    void CrouchBtnAction();
    void InteractionBtnAction();

protected:
    void OnCreate() override;

private:
    void SpawnPlayer();
    void CreateDetailCards();
};

}  // namespace game
