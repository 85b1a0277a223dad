#include "engine/input/InputControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/input/VirtualControls.h"

namespace engine {

namespace {

// The buttons a pad reports (see the window's controller mapping).
constexpr std::array<std::string_view, 14> kPadButtons = {
    "buttonSouth", "buttonEast",     "buttonWest",      "buttonNorth",  "select",
    "start",       "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder",
    "dpad/up",     "dpad/down",      "dpad/left",       "dpad/right"};

// Names that stand for the left and the right key together.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kKeyPairs = {{
    {"shift", "Shift"},
    {"ctrl", "Ctrl"},
    {"alt", "Alt"},
}};

}  // namespace

InputControl::InputControl(std::string path, Source source, Part part, InputControlType type,
                           std::vector<std::string> controls)
    : path_(std::move(path)),
      source_(source),
      part_(part),
      type_(type),
      controls_(std::move(controls)) {}

std::optional<InputControl> InputControl::Parse(std::string_view path, std::string& error) {
    const std::size_t close = path.find(">/");
    if (path.empty() || path.front() != '<' || close == std::string_view::npos ||
        close + 2 == path.size()) {
        error = fmt::format("\"{}\" is not a control path such as \"<Keyboard>/w\"", path);
        return std::nullopt;
    }
    const std::string_view device = path.substr(1, close - 1);
    const std::string_view control = path.substr(close + 2);
    const std::string prefix = fmt::format("<{}>/", device);
    const auto unknown = [&] {
        error = fmt::format("\"{}\" names no control of the {}", path, device);
        return std::nullopt;
    };
    const auto make = [&](Source source, Part part, InputControlType type,
                          std::vector<std::string> controls) {
        return InputControl(std::string(path), source, part, type, std::move(controls));
    };

    if (device == "Keyboard") {
        if (control.find('/') != std::string_view::npos) return unknown();
        for (const auto& [pair, suffix] : kKeyPairs) {
            if (control == pair) {
                return make(Source::Key, Part::Whole, InputControlType::Button,
                            {prefix + "left" + std::string(suffix),
                             prefix + "right" + std::string(suffix)});
            }
        }
        return make(Source::Key, Part::Whole, InputControlType::Button,
                    {prefix + std::string(control)});
    }
    if (device == "Mouse") {
        if (control == "delta") {
            return make(Source::MouseDelta, Part::Whole, InputControlType::Vector2,
                        {std::string(path)});
        }
        if (control == "leftButton" || control == "rightButton") {
            return make(Source::MouseButton, Part::Whole, InputControlType::Button,
                        {std::string(path)});
        }
        return unknown();
    }
    if (device == "Gamepad") {
        const std::size_t slash = control.find('/');
        const std::string_view head = control.substr(0, slash);
        const std::string_view tail =
            slash == std::string_view::npos ? std::string_view() : control.substr(slash + 1);
        const std::string whole = prefix + std::string(head);
        if (head == "leftStick" || head == "rightStick") {
            const Source source = head == "leftStick" ? Source::LeftStick : Source::RightStick;
            if (tail.empty()) {
                return make(source, Part::Whole, InputControlType::Vector2, {whole});
            }
            static constexpr std::array<std::pair<std::string_view, Part>, 6> kParts = {{
                {"up", Part::Up},
                {"down", Part::Down},
                {"left", Part::Left},
                {"right", Part::Right},
                {"x", Part::X},
                {"y", Part::Y},
            }};
            for (const auto& [name, part] : kParts) {
                if (tail == name) return make(source, part, InputControlType::Axis, {whole});
            }
            return unknown();
        }
        if (head == "leftTrigger" || head == "rightTrigger") {
            if (!tail.empty()) return unknown();
            return make(head == "leftTrigger" ? Source::LeftTrigger : Source::RightTrigger,
                        Part::Whole, InputControlType::Axis, {whole});
        }
        if (std::find(kPadButtons.begin(), kPadButtons.end(), control) == kPadButtons.end()) {
            return unknown();
        }
        return make(Source::PadButton, Part::Whole, InputControlType::Button,
                    {prefix + std::string(control)});
    }
    error = fmt::format(
        "\"{}\" names the device \"{}\", which is not one of Keyboard, Mouse, "
        "Gamepad",
        path, device);
    return std::nullopt;
}

std::string_view InputControl::DeviceName() const {
    switch (source_) {
        case Source::Key:
            return "Keyboard";
        case Source::MouseButton:
        case Source::MouseDelta:
            return "Mouse";
        default:
            return "Gamepad";
    }
}

bool InputControl::IsSingleControl() const {
    // Both tests are needed: "<Keyboard>/shift" is whole but has two controls, and
    // "<Gamepad>/leftStick/up" has one control but reads only a part of it.
    return part_ == Part::Whole && controls_.size() == 1;
}

float InputControl::Magnitude(InputControlType type, const glm::vec2& value) {
    // A Vector2 of (0.6, 0.8) gives 1 and a scalar of -0.5 gives 0.5; the y of a scalar is
    // ignored.
    return type == InputControlType::Vector2 ? glm::length(value) : std::abs(value.x);
}

InputControl::Sample InputControl::Read(const InputSources& sources) const {
    const Gamepad* pad = sources.gamepad;
    switch (source_) {
        case Source::Key:
        case Source::PadButton:
        case Source::MouseButton:
            return ReadButtons(sources);
        case Source::MouseDelta: {
            // The mouse moves only while captured for looking: a free cursor is a finger.
            if (!sources.mouse) return {};
            // Screen y grows downwards; looking up should read as up, as on a stick. (Subtracted
            // rather than negated, so standing still reads +0 and not -0.)
            const glm::vec2 screen = sources.mouse->Delta();
            const glm::vec2 delta(screen.x, 0.0f - screen.y);
            return {delta, false, delta == glm::vec2(0.0f) ? std::string_view() : path_};
        }
        case Source::LeftStick:
            return ReadAnalog(pad ? pad->LeftStick() : glm::vec2(0.0f), sources);
        case Source::RightStick:
            return ReadAnalog(pad ? pad->RightStick() : glm::vec2(0.0f), sources);
        case Source::LeftTrigger:
            return ReadAnalog({pad ? pad->LeftTrigger() : 0.0f, 0.0f}, sources);
        case Source::RightTrigger:
            return ReadAnalog({pad ? pad->RightTrigger() : 0.0f, 0.0f}, sources);
    }
    return {};
}

InputControl::Sample InputControl::ReadButtons(const InputSources& sources) const {
    Sample sample;
    for (const std::string& control : controls_) {
        const std::string_view name = std::string_view(control).substr(control.find(">/") + 2);
        bool down = false;
        bool pressed = false;
        if (source_ == Source::Key && sources.keyboard) {
            down = sources.keyboard->IsDown(name);
            pressed = sources.keyboard->WasPressedThisFrame(name);
        } else if (source_ == Source::PadButton && sources.gamepad) {
            down = sources.gamepad->IsDown(name);
            pressed = sources.gamepad->WasPressedThisFrame(name);
        } else if (source_ == Source::MouseButton && name == "leftButton" && sources.pointer) {
            // The left button is the pointer's press.
            down = sources.pointer->IsDown();
            pressed = sources.pointer->WasPressedThisFrame();
        } else if (source_ == Source::MouseButton && sources.mouse) {
            down = sources.mouse->IsDown(name);
            pressed = sources.mouse->WasPressedThisFrame(name);
        }
        if (sources.virtualControls) {
            down = down || sources.virtualControls->IsDown(control);
            pressed = pressed || sources.virtualControls->WasPressedThisFrame(control);
        }
        if (down) return {{1.0f, 0.0f}, false, control};
        if (pressed && !sample.tapped) {
            sample.tapped = true;
            sample.control = control;
        }
    }
    return sample;
}

InputControl::Sample InputControl::ReadAnalog(const glm::vec2& device,
                                              const InputSources& sources) const {
    // The part is cut from both sources before they are compared, so only the direction in use
    // counts. For Up, a device stick at (0.9, 0.2) gives 0.2 and an on-screen stick at (0, 0.5)
    // gives 0.5, so the on-screen one wins although it is pushed less far overall.
    glm::vec2 value = PartOf(device);
    if (sources.virtualControls) {
        // Parse gives every stick and trigger exactly one control, so front() is always there.
        const glm::vec2 onScreen = PartOf(sources.virtualControls->Value(controls_.front()));
        // The strict comparison leaves a tie with the device.
        if (Magnitude(type_, onScreen) > Magnitude(type_, value)) value = onScreen;
    }
    return {value, false, Magnitude(type_, value) > 0.0f ? std::string_view(path_) : ""};
}

// A part's result goes into x, where scalar controls are read. A stick at (-0.3, 0.7) gives Up
// 0.7, Down 0, Left 0.3, Right 0, X -0.3 and Y 0.7: the four directions never go below zero, while
// the two axes keep their sign. Triggers use Whole, since their value is already in x.
glm::vec2 InputControl::PartOf(const glm::vec2& whole) const {
    switch (part_) {
        case Part::Whole:
            return whole;
        case Part::Up:
            return {std::max(whole.y, 0.0f), 0.0f};
        case Part::Down:
            return {std::max(-whole.y, 0.0f), 0.0f};
        case Part::Left:
            return {std::max(-whole.x, 0.0f), 0.0f};
        case Part::Right:
            return {std::max(whole.x, 0.0f), 0.0f};
        case Part::X:
            return {whole.x, 0.0f};
        case Part::Y:
            return {whole.y, 0.0f};
    }
    return whole;
}

}  // namespace engine
