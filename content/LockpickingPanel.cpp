#include "content/LockpickingPanel.h"

#include <memory>

#include "content/PanelTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/LPLockpicking.h"

namespace content {
namespace {

// Seconds of the animations: the cylinder's pop on a win, the lock sinking on a cancel (as long
// as the panel stays up).
constexpr float kWinPopTime = 0.45f;
constexpr float kCloseTime = 0.5f;

// "Win": the cylinder pops out and settles. "Deactivate": the whole lock sinks while the panel
// closes, and is back at rest ("Idle") by the next attempt.
std::shared_ptr<const engine::AnimatorController> LockAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>("Lockpicking");
    const int layer = controller->AddLayer("Base Layer");
    auto scale = [](const char* target, float from, float to, float duration) {
        return engine::AnimatorMotion{.target = target,
                                      .property = engine::MotionProperty::Scale,
                                      .from = glm::vec3(from, from, 1.0f),
                                      .to = glm::vec3(to, to, 1.0f),
                                      .duration = duration,
                                      .ease = engine::Ease::InOut};
    };
    controller->AddState(layer, {"Idle", {scale("lock", 1.0f, 1.0f, 0.0f)}});
    controller->AddState(layer, {"Win", {scale("lock/cylinder", 1.2f, 1.0f, kWinPopTime)}});
    controller->AddState(layer, {"Deactivate", {scale("lock", 1.0f, 0.9f, kCloseTime)}});
    controller->AddTransition(layer, {.from = "Deactivate", .to = "Idle", .exitTime = 1.0f});
    return controller;
}

}  // namespace

void AddLockAnimations(engine::SceneObject& panel) {
    auto& animator = panel.AddComponent<engine::Animator>(LockAnimations());
    if (auto* lock = panel.GetComponent<game::LPLockpicking>()) lock->anim = &animator;
}

game::LPLockpicking& BuildLockpickingPanel(engine::Scene& /*scene*/,
                                           engine::SceneObject& hudCanvas) {
    return PanelHandler<game::LPLockpicking>(
        InstantiatePanel(hudCanvas, "templates/ui/Lockpicking.json", "lpLockpicking"));
}

}  // namespace content
