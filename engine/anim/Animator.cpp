/*
 * Runs a controller's layered state machines and turns the motions of their current states into
 * local poses on transforms. Each late frame calls Evaluate, which binds targets if needed,
 * advances the layers, writes the blended motions, takes transitions and then sends ikPass. The
 * setters fill the parameter values that Holds tests for a transition, while Play picks a state
 * directly. Changes of controller go through Reset, which first puts the animated transforms back.
 * Listeners run between these steps and may call back in, so the fields are settled before each
 * notice.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// CurrentState returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoState;

std::string_view KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Read-back angles come in [0, 360); bring each within half a turn of where the motion ends so a
// motion from the current pose takes the short way (a door open at -90 closes through -45).
glm::vec3 NearestAngles(const glm::vec3& angles, const glm::vec3& towards) {
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign and leaves less than a full turn, so one correction is enough. From
        // 10 towards 350 the difference is -340, which becomes 20; the result is 370, and the
        // motion runs 20 degrees down to 350 instead of 340 up.
        float delta = std::fmod(angles[i] - towards[i], 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        if (delta < -180.0f) delta += 360.0f;
        result[i] = towards[i] + delta;
    }
    return result;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    Reset(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    Reset(std::move(controller));
}

// Starts the same controller afresh: parameters and layers return to their defaults, and the next
// evaluation looks the targets up again by path, so children added or replaced since then are
// found.
void Animator::Rebind() {
    Reset(controller_);
}

void Animator::Reset(std::shared_ptr<const AnimatorController> controller) {
    // This has to come first, since it needs the old controller's target list together with the
    // bindings that are cleared below.
    RestoreRestPose();
    // The names are copied now because they belong to the old controller, which may be released
    // when it is replaced.
    std::vector<std::pair<int, std::string>> left;
    if (controller_) {
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            if (layers_[i].entered) {
                left.emplace_back(static_cast<int>(i),
                                  controller_->Layers()[i].states[layers_[i].state].name);
            }
        }
    }
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    bindings_.clear();
    bound_ = false;
    ik_ = {};
    if (controller_) {
        for (const AnimatorParameter& parameter : controller_->Parameters())
            values_.push_back(parameter.defaultValue);
        for (const AnimatorLayer& layer : controller_->Layers()) {
            LayerRun run;
            // A state of -1 marks a layer without states, which advancing and transitions pass
            // over.
            run.state = layer.states.empty() ? -1 : layer.defaultState;
            run.weight = layer.defaultWeight;
            layers_.push_back(std::move(run));
        }
    }
    // Listeners are told last, when the new controller is fully set up. The list is local, so a
    // listener that resets the animator again does not disturb this loop.
    for (const auto& [layer, state] : left) stateLeft.Invoke(layer, state);
}

// Puts back only the properties that the controller's targets flag, so a position set by other
// code survives when just the rotation is animated. Before the first Bind there are no bindings
// and nothing happens.
void Animator::RestoreRestPose() {
    if (!controller_) return;
    const auto& targets = controller_->Targets();
    for (std::size_t slot = 0; slot < bindings_.size() && slot < targets.size(); ++slot) {
        Transform* transform = Bound(static_cast<int>(slot));
        if (!transform) continue;
        const Binding& binding = bindings_[slot];
        if (targets[slot].position) transform->SetLocalPosition(binding.restPosition);
        if (targets[slot].rotation) transform->SetLocalRotation(binding.restRotation);
        if (targets[slot].scale) transform->SetLocalScale(binding.restScale);
    }
}

// Resolves each target path to an object and records its pose as the rest pose. This must happen
// before any motion is written, or an animated pose would be taken for the rest pose.
void Animator::Bind() {
    bound_ = true;
    bindings_.clear();
    if (!controller_) return;
    for (const AnimatorController::Target& target : controller_->Targets()) {
        Transform* transform =
            target.path.empty() ? &GetTransform() : GetTransform().Find(target.path);
        Binding binding;
        if (transform) {
            binding.object = &transform->Owner();
            binding.restPosition = transform->LocalPosition();
            binding.restRotation = transform->LocalRotation();
            binding.restScale = transform->LocalScale();
        } else {
            Log::Warning("Animator on '{}': no child '{}' to animate", Owner().Name(), target.path);
        }
        // A missing child still gets an entry, because motions refer to bindings by slot and the
        // later slots would otherwise shift.
        bindings_.push_back(binding);
    }
}

// Gives null for a slot out of range or without an object, which callers treat as nothing to
// animate.
Transform* Animator::Bound(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(bindings_.size())) return nullptr;
    SceneObject* object = bindings_[static_cast<std::size_t>(slot)].object.Get();
    return object ? &object->GetTransform() : nullptr;
}

void Animator::OnLateFrame() {
    Evaluate(GetTime().DeltaTime() * speed);
}

void Animator::Evaluate(float delta) {
    if (!controller_) return;
    if (!bound_) Bind();
    // A notice may swap the controller; the rest of this pass then belongs to the new one.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    // The local copy keeps the old controller alive during the pass, so a new one can never appear
    // at the same address and pass for it in the comparison.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        AdvanceLayer(i, delta);
        if (controller_ != controller) return;
    }
    // Motions are written before transitions, so a state left at its exit time shows its end.
    ApplyMotions();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        TakeTransition(i);
        if (controller_ != controller) return;
    }
    // Sent after the motions are written, so listeners see this pass's pose. A state entered by a
    // transition just above first shows its motions in the next pass.
    ikPass.Invoke();
}

void Animator::AdvanceLayer(std::size_t layer, float delta) {
    LayerRun& run = layers_[layer];
    if (run.state < 0) return;
    if (run.entered) {
        // A negative speed runs the state backwards, and the time stops at 0.
        run.time = std::max(run.time + delta, 0.0f);
    } else {
        // The first pass enters the state at time 0 and ignores delta, so its opening pose is
        // shown.
        Enter(layer);
    }
}

// Takes at most one transition per layer and pass; when several hold, the first in the
// controller's list wins.
void Animator::TakeTransition(std::size_t layer) {
    const LayerRun& run = layers_[layer];
    if (run.state < 0 || !run.entered) return;
    const AnimatorLayer& definition = controller_->Layers()[layer];
    const float length = definition.states[static_cast<std::size_t>(run.state)].Length();
    // The time is not wrapped, so this can exceed 1: a state of 2 s after 3 s gives 1.5. A state
    // without length counts as finished at once.
    const float normalized = length > 0.0f ? run.time / length : 1.0f;
    for (const AnimatorTransition& transition : definition.transitions) {
        // A negative fromState means from any state. The target state itself is excluded there, or
        // the layer would restart it in every pass while the conditions hold.
        const bool fromHere = transition.fromState < 0 ? transition.toState != run.state
                                                       : transition.fromState == run.state;
        if (!fromHere || !Holds(transition, normalized)) continue;
        // Triggers are used up only by a transition that is taken, so one that fails another
        // condition stays set for later. They are cleared before the switch, so a listener that
        // sets the same trigger again keeps it. The values are shared by all layers, hence a later
        // layer no longer sees this trigger.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (condition.mode == AnimatorConditionMode::Trigger)
                values_[static_cast<std::size_t>(condition.parameterIndex)] = 0.0;
        }
        SwitchState(layer, transition.toState);
        return;
    }
}

bool Animator::Holds(const AnimatorTransition& transition, float normalized) const {
    // An exit time of 0.9 on a state of 2 s opens the transition from 1.8 s onwards. With neither
    // exit time nor conditions, a transition holds immediately.
    if (transition.exitTime && normalized < *transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const double value = values_[static_cast<std::size_t>(condition.parameterIndex)];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::IsTrue:
            case AnimatorConditionMode::Trigger:
                holds = value != 0.0;
                break;
            case AnimatorConditionMode::IsFalse:
                holds = value == 0.0;
                break;
            case AnimatorConditionMode::Equals:
                // The comparison is exact; integer parameters fit into a double without loss.
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEquals:
                holds = value != condition.threshold;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::SwitchState(std::size_t layer, int state) {
    LayerRun& run = layers_[layer];
    const int old = run.state;
    const bool wasEntered = run.entered;
    // The new state is in place but not yet entered when the leave notice goes out. If a listener
    // then calls Play for another state, Play merely replaces the index; the check below sees the
    // difference and leaves the entering to the next pass.
    run.state = state;
    run.time = 0.0f;
    run.entered = false;
    if (wasEntered) {
        stateLeft.Invoke(static_cast<int>(layer),
                         controller_->Layers()[layer].states[static_cast<std::size_t>(old)].name);
    }
    // A leave listener may have played another state already.
    if (layer < layers_.size() && layers_[layer].state == state && !layers_[layer].entered)
        Enter(layer);
}

void Animator::Enter(std::size_t layer) {
    // A listener may have called Rebind earlier in the same pass, which drops the bindings that
    // the start values below are read from.
    if (!bound_) Bind();
    LayerRun& run = layers_[layer];
    const AnimatorState& state =
        controller_->Layers()[layer].states[static_cast<std::size_t>(run.state)];
    run.entered = true;
    run.time = 0.0f;
    run.starts.clear();
    // One start value per motion, in the same order, because ApplyMotions pairs the two by index.
    for (const AnimatorMotion& motion : state.motions) run.starts.push_back(StartValue(motion));
    // Sent last, since a listener may switch the state or the controller and leave the references
    // above invalid.
    stateEntered.Invoke(static_cast<int>(layer), state.name);
}

// Fixes where a motion begins at the moment its state is entered. The live pose is read only if
// the motion asks for it and its target is bound; otherwise the authored start is used.
glm::vec3 Animator::StartValue(const AnimatorMotion& motion) const {
    const Transform* transform = motion.fromCurrent ? Bound(motion.targetSlot) : nullptr;
    if (!transform) return motion.from;
    switch (motion.property) {
        case MotionProperty::Position:
            return transform->LocalPosition();
        case MotionProperty::Rotation:
            return NearestAngles(transform->LocalEulerAngles(), motion.to);
        case MotionProperty::Scale:
            return transform->LocalScale();
    }
    return motion.from;
}

// Blends all layers into a scratch pose and then writes each transform once. Layers are applied in
// order, each over the result so far: if layer 0 gives a height of 4 at full weight and layer 1
// gives 8 at weight 0.25, the outcome is 5.
void Animator::ApplyMotions() {
    scratch_.assign(bindings_.size(), PoseSum{});
    // Blending begins from the rest pose, not the current one. Otherwise a partly weighted layer
    // would creep closer to its full value with every frame.
    for (std::size_t slot = 0; slot < bindings_.size(); ++slot) {
        scratch_[slot].position = bindings_[slot].restPosition;
        scratch_[slot].rotation = bindings_[slot].restRotation;
        scratch_[slot].scale = bindings_[slot].restScale;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const LayerRun& run = layers_[i];
        if (!run.entered || run.weight <= 0.0f) continue;
        const auto& motions =
            controller_->Layers()[i].states[static_cast<std::size_t>(run.state)].motions;
        const float weight = run.weight;
        for (std::size_t m = 0; m < motions.size() && m < run.starts.size(); ++m) {
            const AnimatorMotion& motion = motions[m];
            // This also keeps the index into scratch_ below within range.
            if (!Bound(motion.targetSlot)) continue;
            PoseSum& pose = scratch_[static_cast<std::size_t>(motion.targetSlot)];
            const glm::vec3 value = motion.Sample(run.time, run.starts[m]);
            switch (motion.property) {
                case MotionProperty::Position:
                    pose.position = weight >= 1.0f ? value : glm::mix(pose.position, value, weight);
                    pose.hasPosition = true;
                    break;
                case MotionProperty::Rotation: {
                    // Motions are sampled as angles and converted afterwards, so a motion of more
                    // than half a turn keeps its direction.
                    const glm::quat rotation = EulerToQuat(value);
                    pose.rotation =
                        weight >= 1.0f ? rotation : glm::slerp(pose.rotation, rotation, weight);
                    pose.hasRotation = true;
                    break;
                }
                case MotionProperty::Scale:
                    pose.scale = weight >= 1.0f ? value : glm::mix(pose.scale, value, weight);
                    pose.hasScale = true;
                    break;
            }
        }
    }
    for (std::size_t slot = 0; slot < scratch_.size(); ++slot) {
        Transform* transform = Bound(static_cast<int>(slot));
        if (!transform) continue;
        const PoseSum& pose = scratch_[slot];
        // Only properties driven in this pass are written. One that no current motion drives keeps
        // its last value and does not fall back to the rest pose.
        if (pose.hasPosition) transform->SetLocalPosition(pose.position);
        if (pose.hasRotation) transform->SetLocalRotation(pose.rotation);
        if (pose.hasScale) transform->SetLocalScale(pose.scale);
    }
}

// Shared lookup for the setters and getters. It returns -1 after logging a missing controller, an
// unknown name or a wrong type, so setters then do nothing and getters return false or 0.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool triggerToo) const {
    if (!controller_) {
        Log::Warning("Animator on '{}' has no controller (parameter '{}')", Owner().Name(), name);
        return -1;
    }
    const int index = controller_->ParameterIndex(name);
    if (index < 0) {
        Log::Warning("Animator on '{}': no parameter '{}'", Owner().Name(), name);
        return -1;
    }
    const AnimatorParameterType actual = controller_->Parameters()[index].type;
    if (actual != type && !(triggerToo && actual == AnimatorParameterType::Trigger)) {
        Log::Warning("Animator on '{}': parameter '{}' is a {}, not a {}", Owner().Name(), name,
                     KindName(actual), KindName(type));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = Parameter(name, AnimatorParameterType::Bool);
    if (index >= 0) values_[static_cast<std::size_t>(index)] = value ? 1.0 : 0.0;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = Parameter(name, AnimatorParameterType::Float);
    if (index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int index = Parameter(name, AnimatorParameterType::Int);
    if (index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

// The trigger stays set across passes until a transition uses it or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    const int index = Parameter(name, AnimatorParameterType::Trigger);
    if (index >= 0) values_[static_cast<std::size_t>(index)] = 1.0;
}

void Animator::ResetTrigger(std::string_view name) {
    const int index = Parameter(name, AnimatorParameterType::Trigger);
    if (index >= 0) values_[static_cast<std::size_t>(index)] = 0.0;
}

bool Animator::GetBool(std::string_view name) const {
    // Triggers may be read as bools too, which shows whether one is still waiting to be used.
    const int index = Parameter(name, AnimatorParameterType::Bool, true);
    return index >= 0 && values_[static_cast<std::size_t>(index)] != 0.0;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name, AnimatorParameterType::Float);
    return index >= 0 ? static_cast<float>(values_[static_cast<std::size_t>(index)]) : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const int index = Parameter(name, AnimatorParameterType::Int);
    return index >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(index)]) : 0;
}

bool Animator::ValidLayer(int layer) const {
    if (layer >= 0 && layer < LayerCount()) return true;
    Log::Warning("Animator on '{}': no layer {}", Owner().Name(), layer);
    return false;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return controller_ ? controller_->LayerIndex(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer) ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // At weight 0 a layer no longer affects the pose, but its time and transitions go on.
    if (ValidLayer(layer))
        layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Makes a layer play the named state regardless of transitions. A negative layer searches from
// layer 0 upwards and takes the first that has the state.
void Animator::Play(std::string_view state, int layer) {
    if (!controller_) {
        Log::Warning("Animator on '{}' has no controller (play '{}')", Owner().Name(), state);
        return;
    }
    int index = -1;
    if (layer < 0) {
        for (int i = 0; i < LayerCount() && index < 0; ++i) {
            index = controller_->StateIndex(i, state);
            if (index >= 0) layer = i;
        }
    } else if (ValidLayer(layer)) {
        index = controller_->StateIndex(layer, state);
    } else {
        return;
    }
    if (index < 0) {
        Log::Warning("Animator on '{}': no state '{}' to play", Owner().Name(), state);
        return;
    }
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // A layer that has not started only gets another state to begin with. No notices are sent
    // here; the next evaluation enters it.
    if (!run.entered) {
        run.state = index;
        run.time = 0.0f;
        return;
    }
    // Playing the state that is already running restarts it from 0, with both a leave and an enter
    // notice.
    SwitchState(static_cast<std::size_t>(layer), index);
}

// The reference points into the controller, so copy the name if it is needed after the controller
// may have been replaced.
const std::string& Animator::CurrentState(int layer) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return kNoState;
    const int state = layers_[static_cast<std::size_t>(layer)].state;
    if (state < 0) return kNoState;
    return controller_->Layers()[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(state)]
        .name;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const std::string& current = CurrentState(layer);
    // An empty name stands for no state, so asking for an empty state name gives false.
    return !current.empty() && current == state;
}

float Animator::NormalizedTime(int layer) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return 0.0f;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // A state that is set but not yet entered reports 0, even if it has no length.
    if (run.state < 0 || !run.entered) return 0.0f;
    const float length = controller_->Layers()[static_cast<std::size_t>(layer)]
                             .states[static_cast<std::size_t>(run.state)]
                             .Length();
    return length > 0.0f ? run.time / length : 1.0f;
}

// The goal setters only store values for whoever reads IKGoal; no transform is moved here. The
// values persist between frames until they are set again or Reset clears them.
void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) {
    ik_[static_cast<std::size_t>(goal)].position = position;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation) {
    ik_[static_cast<std::size_t>(goal)].rotation = rotation;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ik_[static_cast<std::size_t>(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ik_[static_cast<std::size_t>(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

const IKGoalState& Animator::IKGoal(AvatarIKGoal goal) const {
    return ik_[static_cast<std::size_t>(goal)];
}

}  // namespace engine
