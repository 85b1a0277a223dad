/*
 * Builds a controller's description piece by piece and resolves the names in it to indices. Each
 * addition checks its argument first and stores it last, so a refused one leaves the controller as
 * it was. Order matters: a layer must exist before its states, and states and parameters before
 * the transitions that name them. The lists only grow here, which keeps the indices stored in
 * motions, conditions and transitions valid.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Pairs each test with the parameter kinds it can read: a trigger cannot be tested with IsTrue,
// nor a bool with Trigger, while the four comparisons take both numeric kinds.
bool Suits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::IsTrue:
        case AnimatorConditionMode::IsFalse:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Trigger:
            return type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEquals:
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    }
    // Reached only by a mode outside the enumerators, which suits no parameter.
    return false;
}

}  // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

bool AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                      double defaultValue) {
    if (name.empty() || ParameterIndex(name) >= 0) {
        Log::Warning("Animator controller '{}': parameter '{}' is empty or already defined", name_,
                     name);
        return false;
    }
    // Keeps flags at exactly 0 or 1 whatever number is passed: a default of 5 for a bool is stored
    // as 1.
    if (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) {
        defaultValue = defaultValue != 0.0 ? 1.0 : 0.0;
    }
    parameters_.push_back({std::move(name), type, defaultValue});
    return true;
}

// Layer names are not checked for duplicates; LayerIndex finds the first of two equal ones. A
// weight of 1.5 is stored as 1.
int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    layers_.push_back(
        {.name = std::move(name), .defaultWeight = std::clamp(defaultWeight, 0.0f, 1.0f)});
    return static_cast<int>(layers_.size()) - 1;
}

bool AnimatorController::ValidLayer(int layer, std::string_view action) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    Log::Warning("Animator controller '{}': cannot {} on missing layer {}", name_, action, layer);
    return false;
}

bool AnimatorController::AddState(int layer, AnimatorState state) {
    if (!ValidLayer(layer, "add a state")) return false;
    if (state.name.empty() || StateIndex(layer, state.name) >= 0) {
        Log::Warning("Animator controller '{}': state '{}' is empty or already in layer {}", name_,
                     state.name, layer);
        return false;
    }
    // All motions are checked before any is given a slot, because TargetSlot adds to the target
    // list and a state refused halfway would leave targets behind.
    for (const AnimatorMotion& motion : state.motions) {
        if (motion.duration < 0.0f) {
            Log::Warning("Animator controller '{}': state '{}' has a motion of negative duration",
                         name_, state.name);
            return false;
        }
    }
    for (AnimatorMotion& motion : state.motions) motion.targetSlot = TargetSlot(motion);
    layers_[static_cast<std::size_t>(layer)].states.push_back(std::move(state));
    return true;
}

// Finds the target with this path or appends it, so motions on the same path share a slot across
// states and layers. With two targets known, a third path gets slot 2. The property flags are only
// switched on, so they gather what the motions on that path drive.
int AnimatorController::TargetSlot(const AnimatorMotion& motion) {
    std::size_t slot = 0;
    while (slot < targets_.size() && targets_[slot].path != motion.target) ++slot;
    if (slot == targets_.size()) targets_.push_back({.path = motion.target});
    Target& target = targets_[slot];
    switch (motion.property) {
        case MotionProperty::Position:
            target.position = true;
            break;
        case MotionProperty::Rotation:
            target.rotation = true;
            break;
        case MotionProperty::Scale:
            target.scale = true;
            break;
    }
    return static_cast<int>(slot);
}

bool AnimatorController::SetDefaultState(int layer, std::string_view state) {
    if (!ValidLayer(layer, "set the default state")) return false;
    const int index = StateIndex(layer, state);
    if (index < 0) {
        Log::Warning("Animator controller '{}': no state '{}' in layer {}", name_, state, layer);
        return false;
    }
    layers_[static_cast<std::size_t>(layer)].defaultState = index;
    return true;
}

// Writes the parameter's index into the condition; the kind can be checked only once that index is
// known to be valid.
bool AnimatorController::ResolveCondition(AnimatorCondition& condition) const {
    condition.parameterIndex = ParameterIndex(condition.parameter);
    if (condition.parameterIndex < 0) {
        Log::Warning("Animator controller '{}': a transition tests unknown parameter '{}'", name_,
                     condition.parameter);
        return false;
    }
    const AnimatorParameter& parameter =
        parameters_[static_cast<std::size_t>(condition.parameterIndex)];
    if (!Suits(condition.mode, parameter.type)) {
        Log::Warning("Animator controller '{}': a transition's test does not suit parameter '{}'",
                     name_, condition.parameter);
        return false;
    }
    return true;
}

bool AnimatorController::AddTransition(int layer, AnimatorTransition transition) {
    if (!ValidLayer(layer, "add a transition")) return false;
    // An empty source is stored as -1, the same number a failed lookup gives, so the test below
    // also looks at the name to tell the two apart.
    transition.fromState = transition.from.empty() ? -1 : StateIndex(layer, transition.from);
    transition.toState = StateIndex(layer, transition.to);
    if ((!transition.from.empty() && transition.fromState < 0) || transition.toState < 0) {
        Log::Warning("Animator controller '{}': transition '{}' -> '{}' names a missing state",
                     name_, transition.from, transition.to);
        return false;
    }
    if (transition.conditions.empty() && !transition.exitTime) {
        Log::Warning(
            "Animator controller '{}': transition '{}' -> '{}' has no condition and no "
            "exit time",
            name_, transition.from, transition.to);
        return false;
    }
    // The indices go into this call's own copy, so stopping at a bad condition discards those
    // already resolved.
    for (AnimatorCondition& condition : transition.conditions) {
        if (!ResolveCondition(condition)) return false;
    }
    layers_[static_cast<std::size_t>(layer)].transitions.push_back(std::move(transition));
    return true;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::LayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Gives -1 for an unknown layer too, without a warning, so the caller decides what to report.
int AnimatorController::StateIndex(int layer, std::string_view state) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
