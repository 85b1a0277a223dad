#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace game {

// What every non-player character shares: its visual model, drawn by gender from the model
// lists the first time it is needed, its behaviour loop, and the sight test towards the player.
// Characters are pooled and never destroyed while the scene lives.
class AIBase : public engine::Component {
public:
    // Male when true; picks the model list and the voice.
    bool isBoy = false;
    // Draws isBoy when the model is made.
    bool isGenderRendomize = true;
    std::vector<engine::Template> boysModelTemplates;
    std::vector<engine::Template> girlsModelTemplates;
    // The visual model's animator; when the template already has one (set here, or on a model
    // among its children) no model is made.
    engine::Ref<engine::Animator> anim;
    // Seconds between two passes of the behaviour loop.
    float behaviorUpdateInterval = 0.3f;
    engine::RoutineHandle behaviorRoutine;
    // The main camera's object, set on the first frame: every distance to the player is
    // measured to it.
    engine::Ref<engine::SceneObject> player;

    // Makes the model if needed and starts the behaviour loop.
    virtual void OnActivated();
    // Stops the behaviour loop.
    virtual void OnDeactivated();
    // The animator's "Walk".
    virtual void WalkStatus(bool walking);
    // The character's behaviour loop.
    [[nodiscard]] virtual engine::Routine AIBehavior() = 0;

    // Whether any collider tagged "Player" lies on the ray of `range` metres from 1.3 m above
    // the character along its forward direction, on every layer but the ignore-raycast one.
    // What lies between does not hide the player.
    [[nodiscard]] bool IsPlayerVisible(float range) const;

protected:
    // Finds the player's camera and makes the model when there is none yet.
    void OnFirstFrame() override;

private:
    void CreateVisualModel();
};

}  // namespace game
