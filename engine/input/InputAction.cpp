/*
 * Turns the samples of an action's bound controls into one value, press and release edges, and
 * started, performed and cancelled notices. Bindings are added first, each composite followed by
 * its parts. Enable takes a baseline, UpdateActiveBindings decides which bindings count, and
 * Evaluate reads those, lets the one with the largest magnitude drive the action and hands over to
 * the rule for the action's type. Notices all pass through Notify, whose result tells the caller
 * to stop when a handler enabled or disabled the action.
 */
#include "engine/input/InputAction.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

namespace engine {

namespace {

// Actuation from which a control counts as pressed.
constexpr float kPressPoint = 0.5f;

}  // namespace

InputAction::InputAction(InputActionMap& map, std::string name, std::string id,
                         InputActionType type, std::string expectedControlType,
                         bool initialStateCheck, InputControlType valueType)
    : map_(&map),
      name_(std::move(name)),
      id_(std::move(id)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      initialStateCheck_(initialStateCheck),
      valueType_(valueType) {}

void InputAction::AddBinding(std::size_t binding, InputControl control) {
    Bound& bound = bounds_.emplace_back();
    bound.binding = binding;
    bound.lastControl = control.Path();
    bound.control = std::move(control);
}

void InputAction::AddComposite(std::size_t binding, CompositeMode mode) {
    Bound& bound = bounds_.emplace_back();
    bound.binding = binding;
    bound.mode = mode;
}

void InputAction::AddCompositePart(std::size_t binding, Direction direction, InputControl control) {
    // Parts join the binding added last, so call this straight after AddComposite or after another
    // part of the same composite.
    Bound& composite = bounds_.back();
    if (composite.parts.empty()) composite.lastControl = control.Path();
    composite.parts.push_back(Part{binding, direction, std::move(control), true});
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    ++generation_;
    const std::optional<InputSources> sources = map_->Asset().AttachedSources();
    Rebaseline(sources ? &*sources : nullptr);
}

void InputAction::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    ++generation_;
    // State is cleared before the notice goes out, so handlers already see a disabled action at
    // zero. releasedFrame_ stays as it was: a press ended here gives no release edge.
    const bool cancel = inProgress_;
    inProgress_ = false;
    pressed_ = false;
    value_ = glm::vec2(0.0f);
    if (cancel) Notify(InputActionPhase::Cancelled, glm::vec2(0.0f), control_);
}

bool InputAction::WasPressedThisFrame() const {
    const std::uint64_t frame = CurrentFrame();
    return frame != 0 && pressedFrame_ == frame;
}

bool InputAction::WasReleasedThisFrame() const {
    const std::uint64_t frame = CurrentFrame();
    return frame != 0 && releasedFrame_ == frame;
}

std::uint64_t InputAction::CurrentFrame() const {
    return map_->Asset().CurrentFrame();
}

void InputAction::UpdateActiveBindings(const InputSources* sources) {
    const InputActionAsset& asset = map_->Asset();
    for (Bound& bound : bounds_) {
        bool active = false;
        if (bound.control) {
            active = asset.UsesBinding(bound.binding, bound.control->DeviceName());
        } else {
            for (Part& part : bound.parts) {
                part.active = asset.UsesBinding(part.binding, part.control.DeviceName());
                active = active || part.active;
            }
        }
        // A binding that becomes usable while the action is enabled takes a new baseline. For a
        // composite the part flags above must be set first, because Read skips inactive parts.
        if (active && !bound.active && enabled_) Baseline(bound, sources);
        bound.active = active;
    }
}

void InputAction::Rebaseline(const InputSources* sources) {
    pressed_ = false;
    inProgress_ = false;
    value_ = glm::vec2(0.0f);
    for (Bound& bound : bounds_) Baseline(bound, sources);
}

void InputAction::Baseline(Bound& bound, const InputSources* sources) const {
    // Without the initial check, a control already held is ignored until it moves: a trigger at
    // 0.8 stores 0.8 as last and stays unarmed while it reads 0.8. With the check, the binding is
    // armed from zero and counts at once.
    bound.armed = initialStateCheck_;
    bound.changed = false;
    bound.now = {};
    bound.last = initialStateCheck_ || !sources ? glm::vec2(0.0f) : Read(bound, *sources).value;
}

InputControl::Sample InputAction::Read(const Bound& bound, const InputSources& sources) const {
    if (bound.control) return bound.control->Read(sources);
    std::array<float, 4> amount{};
    float strongest = 0.0f;
    InputControl::Sample sample;
    for (const Part& part : bound.parts) {
        if (!part.active) continue;
        const InputControl::Sample read = part.control.Read(sources);
        float value = read.value.x;
        if (bound.mode != CompositeMode::Analog) {
            value = std::abs(value) >= kPressPoint ? 1.0f : 0.0f;
        }
        // Parts that share a direction don't add up; the strongest wins.
        if (std::abs(value) > std::abs(amount[part.direction])) amount[part.direction] = value;
        if (std::abs(value) > strongest) {
            strongest = std::abs(value);
            sample.control = read.control;
        }
    }
    // Opposite parts cancel: Left and Right both at 1 give 0.
    sample.value = {amount[Right] - amount[Left], amount[Up] - amount[Down]};
    if (bound.mode == CompositeMode::DigitalNormalized && sample.value != glm::vec2(0.0f)) {
        // Keeps diagonals at length 1: (1, 1) becomes about (0.71, 0.71). Zero is left out because
        // it can't be normalised.
        sample.value = glm::normalize(sample.value);
    }
    return sample;
}

void InputAction::Evaluate(const InputSources& sources, std::uint64_t frame) {
    if (!enabled_) return;
    const Bound* driver = nullptr;
    const Bound* tapped = nullptr;
    float actuation = 0.0f;
    for (Bound& bound : bounds_) {
        if (!bound.active) continue;
        bound.now = Read(bound, sources);
        bound.changed = bound.now.value != bound.last;
        bound.last = bound.now.value;
        if (bound.changed || bound.now.tapped) bound.armed = true;
        // A composite at rest names no control, so the last one is kept for notices about the
        // return to zero.
        if (!bound.now.control.empty()) bound.lastControl = bound.now.control;
        if (!bound.armed) continue;
        const float magnitude = InputControl::Magnitude(valueType_, bound.now.value);
        // Strictly greater, so ties go to the earlier binding, and driver is set exactly when
        // actuation is above 0, which EvaluateValue relies on.
        if (magnitude > actuation) {
            driver = &bound;
            actuation = magnitude;
        }
        if (!tapped && bound.now.tapped) tapped = &bound;
    }

    const bool wasPressed = pressed_;
    pressed_ = actuation >= kPressPoint;
    if (pressed_ && !wasPressed) pressedFrame_ = frame;
    if (!pressed_ && wasPressed) releasedFrame_ = frame;
    // A tap while the action stays below the press point counts as both edges in one frame.
    if (!pressed_ && !wasPressed && tapped) pressedFrame_ = releasedFrame_ = frame;

    switch (type_) {
        case InputActionType::PassThrough:
            EvaluatePassThrough();
            break;
        case InputActionType::Button:
            EvaluateButton(driver, tapped);
            break;
        case InputActionType::Value:
            EvaluateValue(driver, actuation, tapped);
            break;
    }
}

void InputAction::EvaluatePassThrough() {
    // Every binding reports its own changes: the return to zero matters as much as the move.
    for (const Bound& bound : bounds_) {
        if (!bound.active) continue;
        if (bound.changed) {
            // Stops at once when a handler switched the action off, since the remaining samples
            // belong to the period that just ended.
            if (!Notify(InputActionPhase::Performed, bound.now.value, bound.lastControl)) return;
        } else if (bound.now.tapped) {
            if (!Notify(InputActionPhase::Performed, {1.0f, 0.0f}, bound.lastControl) ||
                !Notify(InputActionPhase::Performed, glm::vec2(0.0f), bound.lastControl)) {
                return;
            }
        }
    }
}

void InputAction::EvaluateButton(const Bound* driver, const Bound* tapped) {
    const glm::vec2 value = driver ? driver->now.value : glm::vec2(0.0f);
    const std::string_view control = driver ? std::string_view(driver->lastControl) : control_;
    if (pressed_ && !inProgress_) {
        // Set before the notice, so a handler that calls Disable still gets the matching
        // Cancelled.
        inProgress_ = true;
        if (Notify(InputActionPhase::Started, value, control)) {
            Notify(InputActionPhase::Performed, value, control);
        }
    } else if (!pressed_ && inProgress_) {
        inProgress_ = false;
        // The value need not be zero: a trigger falling from 0.6 to 0.3 cancels with 0.3.
        Notify(InputActionPhase::Cancelled, value, control);
    } else if (!pressed_ && tapped) {
        SendTap(*tapped);
    } else {
        // Changes that don't cross the press point update the value without a notice, as from 0.6
        // to 0.9.
        value_ = value;
    }
}

void InputAction::EvaluateValue(const Bound* driver, float actuation, const Bound* tapped) {
    const glm::vec2 value = driver ? driver->now.value : glm::vec2(0.0f);
    // No press point applies here: readings of 0, 0.2, 0.4 and 0 send Started and Performed, then
    // Performed, then Cancelled.
    if (actuation > 0.0f) {
        if (!inProgress_) {
            inProgress_ = true;
            if (Notify(InputActionPhase::Started, value, driver->lastControl)) {
                Notify(InputActionPhase::Performed, value, driver->lastControl);
            }
        } else if (value != value_) {
            Notify(InputActionPhase::Performed, value, driver->lastControl);
        }
    } else if (inProgress_) {
        inProgress_ = false;
        Notify(InputActionPhase::Cancelled, glm::vec2(0.0f), control_);
    } else if (tapped) {
        SendTap(*tapped);
    }
}

void InputAction::SendTap(const Bound& tapped) {
    // A separate copy, so all three notices carry the same path whatever the handlers do.
    const std::string control = tapped.lastControl;
    inProgress_ = true;
    if (!Notify(InputActionPhase::Started, {1.0f, 0.0f}, control) ||
        !Notify(InputActionPhase::Performed, {1.0f, 0.0f}, control)) {
        // Disable has already sent the Cancelled and cleared inProgress_, so nothing is left to
        // close.
        return;
    }
    inProgress_ = false;
    Notify(InputActionPhase::Cancelled, glm::vec2(0.0f), control);
}

bool InputAction::Notify(InputActionPhase phase, const glm::vec2& value, std::string_view control) {
    // Enable and Disable raise this counter, so a difference after sending shows that a handler
    // switched the action.
    const std::uint64_t generation = generation_;
    // `control` may be a view of control_ itself, so the context copies the path before control_
    // is overwritten.
    const CallbackContext context(*this, phase, value, control);
    value_ = value;
    control_ = context.ControlPath();
    switch (phase) {
        case InputActionPhase::Started:
            started.Send(context);
            break;
        case InputActionPhase::Performed:
            performed.Send(context);
            break;
        case InputActionPhase::Cancelled:
            cancelled.Send(context);
            break;
    }
    return generation == generation_;
}

template <>
float InputAction::ValueAs<float>(const glm::vec2& value) const {
    if (valueType_ != InputControlType::Vector2) return value.x;
    // Both forms of ValueAs share this flag, so an action logs at most one mismatch.
    if (!warnedType_) {
        warnedType_ = true;
        Log::Error("Input action \"{}\" holds a two-axis value; read it as a glm::vec2", name_);
    }
    return 0.0f;
}

template <>
glm::vec2 InputAction::ValueAs<glm::vec2>(const glm::vec2& value) const {
    if (valueType_ == InputControlType::Vector2) return value;
    if (!warnedType_) {
        warnedType_ = true;
        Log::Error("Input action \"{}\" holds a single value; read it as a float", name_);
    }
    return glm::vec2(0.0f);
}

}  // namespace engine
