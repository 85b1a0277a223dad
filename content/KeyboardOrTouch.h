#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace content {

// Where the engine has a keyboard, its keys do what a touch control would: a screen says so
// and leaves that control out.

// The object's text reads `keyboard` or `touch` (the object generator "KeyboardText").
void ChooseKeyboardText(engine::SceneObject& object, const std::string& keyboard,
                        const std::string& touch);
// The object is removed where there is a keyboard (the object generator "TouchOnly").
void KeepForTouchOnly(engine::SceneObject& object);

}  // namespace content
