#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorMotion.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

// The shared description behind animators: parameters, layers, states, their motions and
// transitions. Built in code once (typically by a template) and shared among every animator
// that uses it through a std::shared_ptr<const AnimatorController>; animators keep their own
// parameter values and states. Additions that name something missing or mismatched are refused
// with a warning, so a faulty description still loads.
class AnimatorController {
public:
    // One child an animator drives, and which of its local values.
    struct Target {
        std::string path{};
        bool position = false;
        bool rotation = false;
        bool scale = false;
    };

    explicit AnimatorController(std::string name = {});

    [[nodiscard]] const std::string& Name() const { return name_; }

    // Refused when the name is empty or taken.
    bool AddParameter(std::string name, AnimatorParameterType type, double defaultValue = 0.0);
    // Returns the new layer's index.
    int AddLayer(std::string name, float defaultWeight = 1.0f);
    // The first state added to a layer is its default. Refused for an unknown layer, an empty or
    // taken name, or a motion with a negative duration.
    bool AddState(int layer, AnimatorState state);
    bool SetDefaultState(int layer, std::string_view state);
    // Refused for unknown states or parameters, a condition that does not suit its parameter's
    // kind, or a transition with neither a condition nor an exit time (it would fire every frame).
    bool AddTransition(int layer, AnimatorTransition transition);

    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    [[nodiscard]] const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    [[nodiscard]] const std::vector<Target>& Targets() const { return targets_; }
    // -1 when absent.
    [[nodiscard]] int ParameterIndex(std::string_view name) const;
    [[nodiscard]] int LayerIndex(std::string_view name) const;
    [[nodiscard]] int StateIndex(int layer, std::string_view state) const;

private:
    [[nodiscard]] bool ValidLayer(int layer, std::string_view action) const;
    [[nodiscard]] bool ResolveCondition(AnimatorCondition& condition) const;
    int TargetSlot(const AnimatorMotion& motion);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::vector<Target> targets_;
};

}  // namespace engine
