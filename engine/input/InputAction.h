#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/CallbackContext.h"
#include "engine/input/InputActionNotice.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSources.h"

namespace engine {

class InputActionAsset;
class InputActionMap;

// Pass-through: every change of a bound control's value is performed, including the return to
// zero; never started or cancelled. Button: started and performed when pressed (from 0.5 up),
// cancelled when released. Value: started when it leaves zero, performed on each change of the
// strongest bound control, cancelled when it returns to zero.
enum class InputActionType { Value, Button, PassThrough };

// One action of an action map, fed by its bindings. Evaluated once per frame by its asset while
// enabled; a disabled action sends nothing, and disabling one in progress (a held button)
// cancels it. Without the initial state check, a control already actuated when the action is
// enabled counts only once it changes. Owned by its map. Main thread only.
class InputAction {
public:
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::string& Id() const { return id_; }
    [[nodiscard]] InputActionType Type() const { return type_; }
    [[nodiscard]] const std::string& ExpectedControlType() const { return expectedControlType_; }
    [[nodiscard]] bool InitialStateCheck() const { return initialStateCheck_; }
    // Vector2 for two-axis actions; Button or Axis for single-value ones.
    [[nodiscard]] InputControlType ValueType() const { return valueType_; }
    [[nodiscard]] InputActionMap& ActionMap() const { return *map_; }

    void Enable();
    void Disable();
    [[nodiscard]] bool Enabled() const { return enabled_; }

    // The value of the latest evaluation: float or glm::vec2, as ValueType(); the other type
    // logs an error once per action and reads zero.
    template <class T>
    [[nodiscard]] T ReadValue() const {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, glm::vec2>,
                      "input actions hold a float or a glm::vec2");
        return ValueAs<T>(value_);
    }
    // Whether the strongest bound control is actuated from 0.5 up; "this frame" means during
    // the engine frame whose evaluation saw the change (a press shorter than a frame shows as
    // both).
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    [[nodiscard]] bool WasPressedThisFrame() const;
    [[nodiscard]] bool WasReleasedThisFrame() const;

    InputActionNotice started;
    InputActionNotice performed;
    InputActionNotice cancelled;

private:
    friend class CallbackContext;
    friend class InputActionAsset;
    friend class InputActionAssetReader;
    friend class InputActionMap;

    // The default 2D vector mode counts each part as pressed or not and normalizes the result;
    // digital counts parts the same way without normalizing; analog adds the parts' values.
    enum class CompositeMode { DigitalNormalized = 0, Digital = 1, Analog = 2 };
    enum Direction { Up, Down, Left, Right };

    struct Part {
        std::size_t binding;
        Direction direction;
        InputControl control;
        bool active = true;
    };
    // A plain binding (a control) or a 2D vector composite (parts).
    struct Bound {
        std::size_t binding = 0;  // index in the asset's binding list
        std::optional<InputControl> control;
        CompositeMode mode = CompositeMode::DigitalNormalized;
        std::vector<Part> parts;
        bool active = true;
        // Changed since the action was enabled (or checks the initial state).
        bool armed = false;
        bool changed = false;  // in the latest evaluation
        glm::vec2 last{0.0f};
        std::string lastControl;
        InputControl::Sample now;
    };

    InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                std::string expectedControlType, bool initialStateCheck,
                InputControlType valueType);

    void AddBinding(std::size_t binding, InputControl control);
    void AddComposite(std::size_t binding, CompositeMode mode);
    void AddCompositePart(std::size_t binding, Direction direction, InputControl control);

    // Follows the asset's binding mask and device list. Bindings that come into use start from
    // the current state, as on enabling.
    void UpdateActiveBindings(const InputSources* sources);
    // Takes the controls' current state as the starting point.
    void Rebaseline(const InputSources* sources);
    void Baseline(Bound& bound, const InputSources* sources) const;
    void Evaluate(const InputSources& sources, std::uint64_t frame);
    void EvaluatePassThrough();
    void EvaluateButton(const Bound* driver, const Bound* tapped);
    void EvaluateValue(const Bound* driver, float actuation, const Bound* tapped);
    // Started, performed and cancelled at once, for a press too short for a frame.
    void SendTap(const Bound& tapped);
    // Sends a notice; false when a subscriber disabled the action meanwhile.
    bool Notify(InputActionPhase phase, const glm::vec2& value, std::string_view control);
    [[nodiscard]] InputControl::Sample Read(const Bound& bound, const InputSources& sources) const;
    [[nodiscard]] std::uint64_t CurrentFrame() const;

    template <class T>
    [[nodiscard]] T ValueAs(const glm::vec2& value) const;

    InputActionMap* map_;
    std::string name_;
    std::string id_;
    InputActionType type_;
    std::string expectedControlType_;
    bool initialStateCheck_;
    InputControlType valueType_;
    std::vector<Bound> bounds_;

    bool enabled_ = false;
    bool pressed_ = false;     // actuated from the press point up
    bool inProgress_ = false;  // started and not yet cancelled
    glm::vec2 value_{0.0f};
    std::string control_;  // the control of the latest notice
    std::uint64_t pressedFrame_ = 0;
    std::uint64_t releasedFrame_ = 0;
    // Counts enabling and disabling, so a notice sequence stops when a subscriber does either.
    std::uint64_t generation_ = 0;
    mutable bool warnedType_ = false;
};

template <>
float InputAction::ValueAs<float>(const glm::vec2& value) const;
template <>
glm::vec2 InputAction::ValueAs<glm::vec2>(const glm::vec2& value) const;

}  // namespace engine
