#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Result.h"

namespace engine {

class Engine;
class InputAction;
class InputActionAsset;

// The controls of a free-flying camera on the input system, from the content folder's action
// asset input/FreeCamera.json: the horizontal and vertical axes (A D and W S, the arrow keys, or
// the pad's left stick), Q and E to sink and rise (the pad's shoulders too), and the mouse's
// movement, which looks around while its right button is held. Reads zero until attached to an
// engine, and always where the asset cannot be read (which is logged); the values are those of the
// frame's input evaluation. Main thread only.
class FreeCameraControls {
public:
    // Pixels of pointer movement in one unit of LookDelta(), so a look speed in degrees per
    // unit turns a comfortable fraction of a degree per pixel.
    static constexpr float kPixelsPerLookUnit = 10.0f;

    FreeCameraControls();
    ~FreeCameraControls();
    FreeCameraControls(const FreeCameraControls&) = delete;
    FreeCameraControls& operator=(const FreeCameraControls&) = delete;

    // Whether the asset file reads and has every action the controls use, and why not.
    [[nodiscard]] static Result<void> CheckAsset();

    // Joins `engine`'s frames with the actions enabled and lets its mouse be captured for
    // looking; detach (or destroy) before the engine.
    void Attach(Engine& engine);
    void Detach();

    // -1 (left, back) to 1 (right, forward); the keys give whole steps, the stick anything
    // between.
    [[nodiscard]] float Horizontal() const;
    [[nodiscard]] float Vertical() const;
    // 1 while E is held, -1 while Q is held, 0 otherwise; E wins when both are.
    [[nodiscard]] float Rise() const;
    // While the right mouse button is held.
    [[nodiscard]] bool IsLooking() const;
    // The pointer's movement since the previous frame in look units, y up the screen.
    [[nodiscard]] glm::vec2 LookDelta() const;

private:
    [[nodiscard]] static Result<std::unique_ptr<InputActionAsset>> ReadAsset();

    Engine* engine_ = nullptr;
    std::unique_ptr<InputActionAsset> asset_;
    InputAction* move_ = nullptr;
    InputAction* rise_ = nullptr;
    InputAction* sink_ = nullptr;
    InputAction* look_ = nullptr;
    InputAction* lookHold_ = nullptr;
};

}  // namespace engine
