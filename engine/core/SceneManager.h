#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

// Loads scenes by name from registered builders, one at a time, and keeps a second scene for
// the objects that survive loads. A scene can also come from files: its reader checks them each
// time the scene loads and hands over the builder, or says why the files cannot be used, in
// which case the load is refused and the current scene stays. Main thread only.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;
    using Reader = std::function<Result<Builder>(Engine&)>;
    using ContentCheck = std::function<Result<void>()>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void RegisterScene(std::string name, Builder builder);
    void RegisterSceneReader(std::string name, Reader reader);
    // A content file the scenes rely on that is not a scene (the input asset): CheckContent
    // reads it too.
    void AddContentCheck(ContentCheck check);
    [[nodiscard]] bool HasScene(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> SceneNames() const;

    // Asks for `name` to replace the current scene at the end of this frame. An unknown name is
    // logged as an error and the current scene stays. Returns whether the load was queued.
    bool LoadScene(std::string_view name);
    // Replaces the current scene at once; for start-up and tests, never from inside a frame step.
    bool LoadSceneNow(std::string_view name);
    [[nodiscard]] bool LoadPending() const { return pending_.has_value(); }

    // Reads the files of every scene registered with a reader, and the content checks; the
    // first problem, or success. Hosts call it at start-up so a broken file stops the run there.
    // What it read serves the next load, so the start scene is not read twice.
    [[nodiscard]] Result<void> CheckContent();
    // Reads the active scene's files again and loads it afresh at the end of this frame; when
    // they cannot be used (or the scene is not read from files) returns why, and the running
    // scene stays as it was.
    [[nodiscard]] Result<void> ReloadActiveScene();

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
    // The builder of a registered scene: its own, or what its reader made of the files (now, or
    // at the check just before; logged and empty when they cannot be used).
    [[nodiscard]] Builder Prepare(std::string_view name);
    void Load(const std::string& name, const Builder& builder);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, Reader, std::less<>> readers_;
    std::vector<ContentCheck> checks_;
    // What CheckContent read, until the next load.
    std::map<std::string, Builder, std::less<>> checked_;
    Builder pendingBuilder_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
