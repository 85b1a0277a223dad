#pragma once

namespace engine {

class Gamepad;
class Keyboard;
class Mouse;
class Pointer;
class SystemRegistry;
class VirtualControls;

// The devices input actions read in one frame; any of them may be missing (reads as untouched).
struct InputSources {
    const Keyboard* keyboard = nullptr;
    const Pointer* pointer = nullptr;
    const Mouse* mouse = nullptr;
    const Gamepad* gamepad = nullptr;
    const VirtualControls* virtualControls = nullptr;

    // The devices registered with an engine.
    [[nodiscard]] static InputSources From(const SystemRegistry& systems);
};

}  // namespace engine
