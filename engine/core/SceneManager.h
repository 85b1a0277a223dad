#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Engine;

// Loads scenes by name from registered builders, one at a time, and keeps a second scene for
// the objects that survive loads. Main thread only.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void RegisterScene(std::string name, Builder builder);
    [[nodiscard]] bool HasScene(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> SceneNames() const;

    // Asks for `name` to replace the current scene at the end of this frame. An unknown name is
    // logged as an error and the current scene stays. Returns whether the load was queued.
    bool LoadScene(std::string_view name);
    // Replaces the current scene at once; for start-up and tests, never from inside a frame step.
    bool LoadSceneNow(std::string_view name);
    [[nodiscard]] bool LoadPending() const { return pending_.has_value(); }

    [[nodiscard]] Scene& ActiveScene() { return *active_; }
    [[nodiscard]] Scene& PersistentScene() { return *persistent_; }

    // Called after every load, once the new scene's creation steps ran.
    int AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(int id);

    // Runs a queued load; the engine calls it at the end of the frame.
    void ProcessPendingLoad();
    // Destroys both scenes with their notices; the engine calls it when shutting down.
    void UnloadAll();

private:
    void Load(const std::string& name);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
