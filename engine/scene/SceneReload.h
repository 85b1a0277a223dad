#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"

namespace engine {

class SceneObject;
class Text;

// F5 reads the running scene's files again. When they are sound, the scene loads afresh at the
// end of that frame; when they are not, the problem shows on screen (and in the log) and the
// scene stays as it was, so a level designer can fix the file and press F5 again. The message
// goes away with the next reload that works. Reads the keyboard in the Present phase, so the
// reload lands at the end of the same frame. Main thread only.
class SceneReload {
public:
    explicit SceneReload(Engine& engine);
    ~SceneReload();
    SceneReload(const SceneReload&) = delete;
    SceneReload& operator=(const SceneReload&) = delete;

    // What F5 does.
    Result<void> Reload();

private:
    void Show(const std::string& problem);

    Engine& engine_;
    Engine::HookId hook_ = 0;
    Ref<SceneObject> panel_;
    Ref<Text> message_;
};

}  // namespace engine
