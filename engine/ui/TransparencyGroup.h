#pragma once

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

// Fades and locks a whole branch of the interface: its alpha multiplies into every graphic
// below, and it can make the branch non-interactive or let touches pass through it. A fully
// transparent branch still takes touches unless `blocksTouches` is off, so a hidden element
// keeps its place and its clicks; hide it for touches too by turning that off.
class TransparencyGroup : public Component {
public:
    bool interactable = true;
    bool blocksTouches = true;
    // Stops the combination here: groups further up have no effect on this branch.
    bool ignoreParentGroups = false;

    [[nodiscard]] float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

    struct Combined {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksTouches = true;
    };
    // The effect of the active, enabled groups on this object and its ancestors.
    [[nodiscard]] static Combined Combine(const SceneObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
