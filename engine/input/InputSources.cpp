/*
 * Gathers the engine's registered input devices into one bundle of pointers for reading input. The
 * initialiser is positional, so its order must match the struct's fields.
 */
#include "engine/input/InputSources.h"

#include "engine/core/SystemRegistry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/input/VirtualControls.h"

namespace engine {

InputSources InputSources::From(const SystemRegistry& systems) {
    return {systems.Get<Keyboard>(), systems.Get<Pointer>(), systems.Get<Mouse>(),
            systems.Get<Gamepad>(), systems.Get<VirtualControls>()};
}

}  // namespace engine
