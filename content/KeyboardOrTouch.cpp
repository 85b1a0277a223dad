/*
 * Fits a screen to its input device. Both functions ask the object's engine for a Keyboard system
 * at the moment of the call, and its presence alone decides the wording or the removal.
 */
#include "content/KeyboardOrTouch.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

bool HasKeyboard(const engine::SceneObject& object) {
    return object.GetEngine().Systems().Get<engine::Keyboard>() != nullptr;
}

}  // namespace

void ChooseKeyboardText(engine::SceneObject& object, const std::string& keyboard,
                        const std::string& touch) {
    auto* text = object.GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("'{}' has no text to say how its screen is worked", object.Name());
        return;
    }
    // Overwrites the component's text once; nothing here repeats the choice later.
    text->text = HasKeyboard(object) ? keyboard : touch;
}

void KeepForTouchOnly(engine::SceneObject& object) {
    if (HasKeyboard(object)) object.GetEngine().Destroy(object);
}

}  // namespace content
