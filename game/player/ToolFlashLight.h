#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/player/IToolAction.h"

namespace game {

// The flashlight in the hand: lit whenever it is taken into the hand, switched by the use
// button, dark while put away. While lit its light shines where the player looks, whatever the
// hand's pose.
class ToolFlashLight : public engine::Component, public IToolAction {
public:
    // The light's object; shown while lit.
    engine::Ref<engine::SceneObject> lightObj;
    bool isLightOn = true;

    void OnEquip() override;
    void OnUnEquip() override;
    void Execute() override;

protected:
    void OnLateFrame() override;

private:
    void ShowLight(bool shown);
};

}  // namespace game
