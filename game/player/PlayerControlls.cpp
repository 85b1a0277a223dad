#include "game/player/PlayerControlls.h"

#include <stdexcept>
#include <utility>

namespace game {
namespace {

// No control schemes, no binding groups; every action and binding without processors or
// interactions. The button bindings keep the order they were added in; the gamepad's face
// buttons for jumping (south), using (west) and crouching (north) come last (its east button
// already sprints).
constexpr std::string_view kAssetJson = R"json(
{
    "name": "PlayerControlls",
    "maps": [
        {
            "name": "Player Movement",
            "id": "384200c0-7004-4c95-889f-f0822c7bce55",
            "actions": [
                {"name": "Movement", "type": "PassThrough", "id": "a17b20b2-dd61-4287-9e86-787e7d27d1f1", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Camera", "type": "PassThrough", "id": "782cca45-2adb-4850-a023-b82f761840ed", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "WASD", "id": "1f9071b4-f531-44fd-89fb-8fdea89487c2", "path": "2DVector(mode=2)", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "56d4b861-c11e-46ec-b1d8-8089b327b09c", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "aaf1a88f-2157-4d28-aba7-50ef910dc2e8", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "822dba06-c11d-4c75-9f4a-7ee2dd371c59", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "ce12e1de-eb82-43eb-b7f1-80613a82e6fd", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": true},
                {"name": "Left Stick", "id": "7343f9f5-fd8f-4f84-92b9-f056a7ef30d4", "path": "2DVector(mode=2)", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "4873d55b-0a95-4c43-9fc0-b2481a46191e", "path": "<Gamepad>/leftStick/up", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "45e5e672-a525-4b32-97b1-27bef1b9e000", "path": "<Gamepad>/leftStick/down", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "35f3612a-5bd0-40cc-9dfc-0ac001003e39", "path": "<Gamepad>/leftStick/left", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "cb465f29-c549-4a4e-8427-ee80fc842eb3", "path": "<Gamepad>/leftStick/right", "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "a8177b4d-eb51-49bc-b4ec-03b90825ed09", "path": "<Mouse>/delta", "interactions": "", "processors": "", "groups": "", "action": "Camera", "isComposite": false, "isPartOfComposite": false},
                {"name": "Right Stick", "id": "af223fa5-6f01-42be-8ae9-ef395d9458c6", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Camera", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "bc1368e6-71f3-4ba2-8f35-9be695b1c052", "path": "<Gamepad>/rightStick/up", "interactions": "", "processors": "", "groups": "", "action": "Camera", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "8f807fed-57e6-4f52-8440-38a30d7a195f", "path": "<Gamepad>/rightStick/down", "interactions": "", "processors": "", "groups": "", "action": "Camera", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "1131c5bd-2a64-44d2-bd90-3cc5651e1fdc", "path": "<Gamepad>/rightStick/left", "interactions": "", "processors": "", "groups": "", "action": "Camera", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "4cfa1edb-ef84-43be-98c3-d8c3149933ac", "path": "<Gamepad>/rightStick/right", "interactions": "", "processors": "", "groups": "", "action": "Camera", "isComposite": false, "isPartOfComposite": true}
            ]
        },
        {
            "name": "Player Action",
            "id": "7d0cc4f9-a9f9-42a3-955f-10fa259dcb84",
            "actions": [
                {"name": "B", "type": "Button", "id": "915e7800-cded-431a-8b83-06fb91323aaa", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Jump", "type": "Button", "id": "c3d98676-216e-45b1-86af-090ae3200a29", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Crouch", "type": "Button", "id": "7d9c8f46-b424-4f00-81b3-402925d33139", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "FlyingMode", "type": "Button", "id": "0f25e34b-cc13-4a0c-b166-25e93e0bb777", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "IntrectItemClick", "type": "Button", "id": "93e73549-9593-4a7c-a1c6-524147fa7fdf", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "AttackInput", "type": "Button", "id": "974462c3-0892-4081-911f-babd93b93058", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "", "id": "384c959e-0921-49f7-859e-1b8b89e457fc", "path": "<Gamepad>/buttonEast", "interactions": "", "processors": "", "groups": "", "action": "B", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5b0d837b-bcea-4578-8fb6-56f86852effb", "path": "<Keyboard>/shift", "interactions": "", "processors": "", "groups": "", "action": "B", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "a7d37259-db84-4be4-85d8-2dd1ab09b9b9", "path": "<Keyboard>/leftShift", "interactions": "", "processors": "", "groups": "", "action": "B", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "a73999c5-83dc-4e90-b991-5e8d57678676", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "1e598db0-3e3d-4a8d-97c0-e938d3730061", "path": "<Keyboard>/t", "interactions": "", "processors": "", "groups": "", "action": "FlyingMode", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "24302a20-e47f-428b-8d14-a0414af71fc3", "path": "<Keyboard>/f", "interactions": "", "processors": "", "groups": "", "action": "IntrectItemClick", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "4108740c-f5ad-4bef-a500-defe133cbcda", "path": "<Keyboard>/ctrl", "interactions": "", "processors": "", "groups": "", "action": "AttackInput", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "fb41aa14-81c9-4c00-ab13-31a422353783", "path": "<Keyboard>/c", "interactions": "", "processors": "", "groups": "", "action": "Crouch", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "3d6b9c2e-51a7-4f0e-9b8d-2c7e61a4f5d0", "path": "<Gamepad>/buttonSouth", "interactions": "", "processors": "", "groups": "", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "8a2f4e61-0c3d-4b7a-a5e9-71d6c0b2f384", "path": "<Gamepad>/buttonWest", "interactions": "", "processors": "", "groups": "", "action": "IntrectItemClick", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "c47e1b90-6f2a-4d85-b3c1-9e0a5d7f2b16", "path": "<Gamepad>/buttonNorth", "interactions": "", "processors": "", "groups": "", "action": "Crouch", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": []
})json";

}  // namespace

PlayerControlls::PlayerControlls() : PlayerControlls(kAssetJson) {}

PlayerControlls::PlayerControlls(std::string_view assetJson) {
    engine::InputActionAsset::LoadResult loaded =
        engine::InputActionAsset::FromJson(assetJson, "PlayerControlls");
    if (!loaded.asset) throw std::invalid_argument(loaded.error);
    asset_ = std::move(loaded.asset);

    m_PlayerMovement = asset_->FindActionMap("Player Movement", true);
    m_PlayerMovement_Movement = m_PlayerMovement->FindAction("Movement", true);
    m_PlayerMovement_Camera = m_PlayerMovement->FindAction("Camera", true);

    m_PlayerAction = asset_->FindActionMap("Player Action", true);
    m_PlayerAction_B = m_PlayerAction->FindAction("B", true);
    m_PlayerAction_Jump = m_PlayerAction->FindAction("Jump", true);
    m_PlayerAction_Crouch = m_PlayerAction->FindAction("Crouch", true);
    m_PlayerAction_FlyingMode = m_PlayerAction->FindAction("FlyingMode", true);
    m_PlayerAction_IntrectItemClick = m_PlayerAction->FindAction("IntrectItemClick", true);
    m_PlayerAction_AttackInput = m_PlayerAction->FindAction("AttackInput", true);
}

PlayerControlls::~PlayerControlls() = default;

std::string_view PlayerControlls::AssetJson() {
    return kAssetJson;
}

void PlayerControlls::Dispose() {
    m_PlayerMovementActionsCallbackInterfaces.clear();
    m_PlayerActionActionsCallbackInterfaces.clear();
    m_PlayerMovement = nullptr;
    m_PlayerMovement_Movement = nullptr;
    m_PlayerMovement_Camera = nullptr;
    m_PlayerAction = nullptr;
    m_PlayerAction_B = nullptr;
    m_PlayerAction_Jump = nullptr;
    m_PlayerAction_Crouch = nullptr;
    m_PlayerAction_FlyingMode = nullptr;
    m_PlayerAction_IntrectItemClick = nullptr;
    m_PlayerAction_AttackInput = nullptr;
    asset_.reset();
}

void PlayerControlls::Unsubscribe(const void* owner,
                                  const std::vector<engine::InputAction*>& actions) {
    for (engine::InputAction* action : actions) {
        action->started.UnsubscribeAll(owner);
        action->performed.UnsubscribeAll(owner);
        action->cancelled.UnsubscribeAll(owner);
    }
}

}  // namespace game
