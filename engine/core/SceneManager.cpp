/*
 * Swaps the active scene by destroying the old one, running the registered builder on an empty new
 * one and then telling the listeners. LoadScene only stores a name for ProcessPendingLoad, whereas
 * LoadSceneNow goes straight to Load. The persistent scene is left alone by loads and emptied only
 * by UnloadAll.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// The nameless first scene makes ActiveScene valid before anything is loaded.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "")),
      persistent_(std::make_unique<Scene>(engine, "KeptAcrossLoads")) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' is not registered; staying in '{}'", name, active_->Name());
        return false;
    }
    // A later request in the same frame overwrites an earlier one, so only the last is loaded.
    pending_ = std::string(name);
    return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' is not registered; staying in '{}'", name, active_->Name());
        return false;
    }
    // An immediate load cancels a queued one, which would otherwise replace this scene at the end
    // of the frame.
    pending_.reset();
    Load(std::string(name));
    return true;
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    const std::string name = std::move(*pending_);
    // Cleared before Load so that a LoadScene call made by a builder or listener stays queued for
    // the next time.
    pending_.reset();
    Load(name);
}

void SceneManager::Load(const std::string& name) {
    // Runs while active_ still points at the old scene, so notices that ask for the active scene
    // get the one being torn down.
    active_->DestroyAll();
    active_ = std::make_unique<Scene>(engine_, name);
    Lifecycle& lifecycle = engine_.GetLifecycle();
    lifecycle.BeginBatch();
    // The lookup is not checked here: both callers pass only names that HasScene accepted, and
    // builders are never removed.
    builders_.find(name)->second(*active_);
    lifecycle.EndBatch();
    Log::Info("Scene '{}' loaded", name);
    // Listeners may add or remove listeners; call the ones present now.
    const auto listeners = listeners_;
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
    if (active_) active_->DestroyAll();
    if (persistent_) persistent_->DestroyAll();
}

}  // namespace engine
