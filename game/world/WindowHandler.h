#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Outline.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/IHitable.h"
#include "game/world/InteractableFields.h"

namespace game {

// A house window. A locked one is broken open by the crowbar; then using it slides it open, and
// using an open window climbs the player through it. While aimed at, a closed window shows the
// shared door card.
class WindowHandler : public ProwlmereZo::InteractableFields, public IHitable {
public:
    // Metres: no further than a crowbar swing lands, so a window that lights up can be struck
    // from where the player stands.
    static constexpr float Reach = 1.5f;

    WindowHandler() { intrectionDistance = Reach; }

    bool isLocked = true;
    bool isOpened = false;
    int houseID = 0;
    // States reached by the triggers "Outside" and "Inside" (opened from the front or the back).
    engine::Ref<engine::Animator> anim;
    // The intact panes and, in the same order, their broken versions.
    std::vector<engine::Ref<engine::SceneObject>> mirrorObjs;
    std::vector<engine::Ref<engine::SceneObject>> breakedMirrorObjs;
    // A point on one side, the point in the opening, a point on the other side.
    engine::Ref<engine::SceneObject> pos1;
    engine::Ref<engine::SceneObject> windowCenter;
    engine::Ref<engine::SceneObject> pos2;
    bool isBreaked = false;
    // Metres between the card and the window plane.
    float detailsOffset = 0.3f;
    // Metres the card floats above the window's middle. A card over the glass would cover the
    // aim point of a player standing at the window, so houses lift it above the frame.
    float detailsLift = 0.0f;
    std::vector<engine::Ref<engine::Outline>> outlines;
    engine::Ref<HouseItemDetailHandler> detailsCanvasObj;
    engine::Ref<engine::SceneObject> playerCamTrans;
    engine::RoutineHandle rotateCanvasCoro;
    // The player's root, taken from the registry when the window is first active.
    engine::Ref<engine::SceneObject> playerTransform;

    [[nodiscard]] bool IsBreaked() const override { return isBreaked; }
    void SetIsBreaked(bool breaked) override { isBreaked = breaked; }
    void OnHit() override;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;

    void ShowDetails();
    void HideDetails();

    // Moves `object` in a straight line to `target` over `duration` seconds, landing exactly.
    static engine::Routine SmoothTranslate(engine::Ref<engine::SceneObject> object,
                                           glm::vec3 target, float duration);

protected:
    void OnFirstFrame() override;

private:
    // Into the opening, then out to the far side, half a second each.
    engine::Routine ClimbThrough();

    // The climb under way, if any; a use while it runs is ignored.
    engine::RoutineHandle climbCoro_;
};

}  // namespace game
