/*
 * Turns scene names into builder functions and replaces the active scene with one that a builder
 * fills. A name has either a builder or a reader that produces one, and Prepare chooses between
 * them. LoadScene and ReloadActiveScene queue the builder for ProcessPendingLoad, while
 * LoadSceneNow uses it at once. Both ways end in Load, which destroys the old objects, builds the
 * new scene and then calls the listeners; the persistent scene is not touched.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "")),
      persistent_(std::make_unique<Scene>(engine, "KeptAcrossLoads")) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    // The latest registration wins: a name is kept as a builder or a reader, not both, and a
    // builder prepared by an earlier reader is forgotten. `name` is moved from last.
    readers_.erase(name);
    checked_.erase(name);
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::RegisterSceneReader(std::string name, Reader reader) {
    builders_.erase(name);
    checked_.erase(name);
    readers_[std::move(name)] = std::move(reader);
}

void SceneManager::AddContentCheck(ContentCheck check) {
    checks_.push_back(std::move(check));
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end() || readers_.find(name) != readers_.end();
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    for (const auto& [name, reader] : readers_) names.push_back(name);
    // Each map is sorted by itself, but the two runs joined together are not.
    std::sort(names.begin(), names.end());
    return names;
}

SceneManager::Builder SceneManager::Prepare(std::string_view name) {
    if (const auto builder = builders_.find(name); builder != builders_.end())
        return builder->second;
    if (const auto checked = checked_.find(name); checked != checked_.end()) {
        // Moved out before the clear, which would destroy it. A checked builder serves one load;
        // after that the readers run again.
        Builder builder = std::move(checked->second);
        checked_.clear();
        return builder;
    }
    if (const auto reader = readers_.find(name); reader != readers_.end()) {
        Result<Builder> read = reader->second(engine_);
        if (read) return std::move(*read);
        Log::Error("Scene '{}' cannot be loaded: {}", name, read.Error());
        return {};
    }
    Log::Error("Scene '{}' is not registered; staying in '{}'", name, active_->Name());
    return {};
}

bool SceneManager::LoadScene(std::string_view name) {
    Builder builder = Prepare(name);
    // Nothing is queued until a builder is in hand, so a failed request leaves an earlier queued
    // load in place, while a successful one replaces it.
    if (!builder) return false;
    pending_ = std::string(name);
    pendingBuilder_ = std::move(builder);
    return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    const Builder builder = Prepare(name);
    if (!builder) return false;
    // Otherwise a load queued earlier would replace this scene at the next ProcessPendingLoad.
    pending_.reset();
    pendingBuilder_ = nullptr;
    Load(std::string(name), builder);
    return true;
}

Result<void> SceneManager::CheckContent() {
    checked_.clear();
    for (const auto& [name, reader] : readers_) {
        Result<Builder> read = reader(engine_);
        if (!read) {
            // One unreadable scene discards the builders gathered so far, so no partial set is
            // kept.
            checked_.clear();
            return Result<void>::Fail(read.Error());
        }
        checked_.emplace(name, std::move(*read));
    }
    for (const ContentCheck& check : checks_) {
        Result<void> checked = check();
        if (!checked) return checked;
    }
    return {};
}

Result<void> SceneManager::ReloadActiveScene() {
    const auto reader = readers_.find(active_->Name());
    if (reader == readers_.end())
        return Result<void>::Fail(
            fmt::format("scene '{}' is built by code, not read from files", active_->Name()));
    // Calls the reader directly, not through Prepare, so a builder kept by CheckContent is not
    // used in place of the current files.
    Result<Builder> read = reader->second(engine_);
    if (!read) return Result<void>::Fail(read.Error());
    pending_ = active_->Name();
    pendingBuilder_ = std::move(*read);
    return {};
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    const std::string name = std::move(*pending_);
    const Builder builder = std::move(pendingBuilder_);
    // The queue is emptied before Load, so a load requested by the builder or a listener stays
    // queued for the next call.
    pending_.reset();
    pendingBuilder_ = nullptr;
    Load(name, builder);
}

void SceneManager::Load(const std::string& name, const Builder& builder) {
    checked_.clear();
    // The old scene is still the active one while its objects are destroyed.
    active_->DestroyAll();
    active_ = std::make_unique<Scene>(engine_, name);
    Lifecycle& lifecycle = engine_.GetLifecycle();
    lifecycle.BeginBatch();
    builder(*active_);
    lifecycle.EndBatch();
    Log::Info("Scene '{}' loaded", name);
    // Listeners may add or remove listeners; call the ones present now.
    const auto listeners = listeners_;
    // Because of the copy, a listener removed during this round is still called, and one added
    // waits for the next load.
    for (const auto& [id, listener] : listeners) listener(*active_);
}

int SceneManager::AddLoadedListener(LoadedListener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::UnloadAll() {
    // The scenes themselves remain, only empty, so the destructor can run this again after an
    // earlier call.
    if (active_) active_->DestroyAll();
    if (persistent_) persistent_->DestroyAll();
}

}  // namespace engine
