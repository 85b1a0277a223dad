#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Result.h"

namespace engine {

class Engine;
class InputAction;
class InputActionAsset;

// The controls of a free-flying camera on the input system, from an action asset with the
// actions Move, Rise, Sink, Look and LookHold. The game's (content/input/FreeCamera.json) binds
// the axes to A D and W S, the arrow keys and the pad's left stick, rise and sink to E and Q (the
// pad's shoulders too) and looking to the mouse's movement while its right button is held. Reads
// zero until loaded and attached to an engine; the values are those of the frame's input
// evaluation. Main thread only.
class FreeCameraControls {
public:
    // Pixels of pointer movement in one unit of LookDelta(), so a look speed in degrees per
    // unit turns a comfortable fraction of a degree per pixel.
    static constexpr float kPixelsPerLookUnit = 10.0f;

    FreeCameraControls();
    ~FreeCameraControls();
    FreeCameraControls(const FreeCameraControls&) = delete;
    FreeCameraControls& operator=(const FreeCameraControls&) = delete;

    // Takes the asset `assetJson` (`source` names it in messages) when it reads and has every
    // action the controls use; otherwise keeps what it had and says why. Load before attaching.
    [[nodiscard]] Result<void> Load(std::string_view assetJson, std::string_view source);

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
    Engine* engine_ = nullptr;
    std::unique_ptr<InputActionAsset> asset_;
    InputAction* move_ = nullptr;
    InputAction* rise_ = nullptr;
    InputAction* sink_ = nullptr;
    InputAction* look_ = nullptr;
    InputAction* lookHold_ = nullptr;
};

}  // namespace engine
