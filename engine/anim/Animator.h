#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AvatarIKGoal.h"
#include "engine/core/Component.h"
#include "engine/core/Notice.h"

namespace engine {

// Plays an AnimatorController on its object: parameter values, one current state per layer,
// the states' procedural motions on child transforms, and the hands' IK goals.
//
// The animator evaluates in its late step, after every per-frame step and routine of the frame,
// so a parameter set anywhere in a frame takes effect in that frame: each layer enters its
// state (on the first evaluation) or advances it by the scaled frame time × `speed`, the motions
// are written, each layer fires at most one transition (a state entered now moves from the next
// frame), and `ikPass` runs. A disabled animator, or one on an inactive object, holds still; its
// parameters can still be set.
//
// Motions write only the values they animate; a target no current state animates keeps its
// pose. Layers apply in order, each blending its motions by its weight over the layers below or,
// for the lowest, over the rest pose (the target's pose when the animator bound to it).
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    float speed = 1.0f;
    // (layer, state). Every entered state is left before its layer enters another.
    Notice<int, const std::string&> stateEntered;
    Notice<int, const std::string&> stateLeft;
    // Once per evaluation, after the motions: the place to set the IK goals.
    Notice<> ikPass;

    // Resets the animator (as Rebind does) onto a new description; null leaves it empty.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const {
        return controller_;
    }

    // Unknown names and kinds that do not match are logged and change nothing; reads of them
    // give false or 0. GetBool also reads a trigger: whether it is set.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // Stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;

    [[nodiscard]] int LayerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when absent.
    [[nodiscard]] int GetLayerIndex(std::string_view name) const;
    [[nodiscard]] float GetLayerWeight(int layer) const;
    // Clamped to [0, 1].
    void SetLayerWeight(int layer, float weight);

    // Makes `state` current at once, from its start (again, when it already is); `layer` -1
    // takes the first layer that has such a state. Before the first evaluation it only chooses
    // the state the layer will enter.
    void Play(std::string_view state, int layer = -1);
    // Empty for a missing layer or one without states.
    [[nodiscard]] const std::string& CurrentState(int layer = 0) const;
    [[nodiscard]] bool IsInState(std::string_view state, int layer = 0) const;
    // Seconds into the current state over its length; 1 and more once a state without motions,
    // or past the end of its motions, has been entered.
    [[nodiscard]] float NormalizedTime(int layer = 0) const;

    // Back to the default state: rest poses restored, parameters, layer weights and IK goals to
    // their defaults, each layer to its default state (entered again on the next evaluation), and
    // the targets found again by path then. Current states are left, with their notices.
    void Rebind();

    // World-space goals; weights are clamped to [0, 1].
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position);
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    [[nodiscard]] const IKGoalState& IKGoal(AvatarIKGoal goal) const;

protected:
    void OnLateFrame() override;

private:
    struct LayerRun {
        int state = -1;
        float time = 0.0f;
        bool entered = false;
        float weight = 1.0f;
        std::vector<glm::vec3> starts;  // per motion of the current state
    };
    struct Binding {
        Ref<SceneObject> object;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restScale{1.0f};
    };
    struct PoseSum {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        bool hasPosition = false;
        bool hasRotation = false;
        bool hasScale = false;
    };

    void Reset(std::shared_ptr<const AnimatorController> controller);
    void RestoreRestPose();
    void Bind();
    [[nodiscard]] Transform* Bound(int slot) const;
    void Evaluate(float delta);
    void AdvanceLayer(std::size_t layer, float delta);
    void TakeTransition(std::size_t layer);
    [[nodiscard]] bool Holds(const AnimatorTransition& transition, float normalized) const;
    void SwitchState(std::size_t layer, int state);
    void Enter(std::size_t layer);
    void ApplyMotions();
    [[nodiscard]] glm::vec3 StartValue(const AnimatorMotion& motion) const;
    // The parameter's index, or -1 with a warning when it is missing or of another kind.
    [[nodiscard]] int Parameter(std::string_view name, AnimatorParameterType type,
                                bool triggerToo = false) const;
    [[nodiscard]] bool ValidLayer(int layer) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_;
    std::vector<LayerRun> layers_;
    std::vector<Binding> bindings_;
    std::vector<PoseSum> scratch_;
    bool bound_ = false;
    std::array<IKGoalState, 2> ik_{};
};

}  // namespace engine
