#pragma once

#include "engine/core/Component.h"

namespace engine {

// Stacks the active children of its object from the top down, `spacing` apart inside the
// padding, each at its own height. An inactive child leaves no gap; a transparent one keeps
// its slot. The layout does not size its own rectangle: the game sets the list's height. Runs
// when enabled and every frame; Layout() places the children at once.
class VerticalListLayout : public Component {
public:
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float spacing = 0.0f;
    // Stretches every child to the width inside the padding; otherwise children keep their
    // width and sit at the left padding.
    bool stretchChildWidth = true;

    void Layout();

protected:
    void OnEnable() override { Layout(); }
    void OnLateFrame() override { Layout(); }
};

}  // namespace engine
