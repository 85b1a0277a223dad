#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Lifecycle.h"
#include "engine/core/MovedTransforms.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

// Where a system's hook runs within a frame (see Engine::RunFrame).
enum class FramePhase { Input, Physics, Present, FrameEnd };

class TypeRegistry;

struct EngineSettings {
    std::uint64_t seed = 1;
};

// One running game: time, randomness, the component lifecycle, routines and scenes. Systems
// such as input, physics and rendering join the frame through hooks. Main thread only; tests
// make as many engines as they like.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    // Calls Shutdown.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] Time& GetTime() { return time_; }
    [[nodiscard]] Random& GetRandom() { return random_; }
    [[nodiscard]] Lifecycle& GetLifecycle() { return lifecycle_; }
    // The watched transforms that moved; see Transform::Watch.
    [[nodiscard]] MovedTransforms& Moved() { return moved_; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines_; }
    [[nodiscard]] SceneManager& Scenes() { return *scenes_; }
    [[nodiscard]] SystemRegistry& Systems() { return systems_; }
    // The component types, fields and by-name methods scene files and scripts may use; each
    // module registers its own (the host does it at start-up, tests for what they use).
    [[nodiscard]] TypeRegistry& Types() { return *types_; }

    // One frame that follows `realDelta` real seconds after the previous one:
    //   Input hooks → Physics hooks → first-frame steps → per-frame steps → routine resumes →
    //   late steps → Present hooks (UI layout, render, audio) → end-of-frame routine resumes →
    //   destroy queue → pending scene load → FrameEnd hooks.
    void RunFrame(float realDelta);

    // Destroys every object with its notices and stops every routine. Systems that components
    // use while they are destroyed (physics, audio, ...) must still exist: hosts call this before
    // tearing those down. Safe to call more than once.
    void Shutdown();

    using HookId = int;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    // Destroys the object (with its descendants) or the component at the end of this frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // Builds a copy of the template under `parent` (or as a root of the active scene), then runs
    // its creation steps. The second form places the root at a world pose.
    SceneObject& Instantiate(const Template& source, Transform* parent = nullptr);
    SceneObject& Instantiate(const Template& source, Transform* parent, const glm::vec3& position,
                             const glm::quat& rotation);

    // Searches the active scene, then the objects kept across loads.
    [[nodiscard]] SceneObject* Find(std::string_view name);
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
        if (T* found = scenes_->ActiveScene().FindObjectOfType<T>(includeInactive)) return found;
        return scenes_->PersistentScene().FindObjectOfType<T>(includeInactive);
    }

private:
    friend class Scene;

    void RunHooks(FramePhase phase);
    void ProcessDestroyQueue();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component, bool detach);
    SceneObject& Build(const Template& source, Transform* parent, const glm::vec3* position,
                       const glm::quat* rotation);

    SystemRegistry systems_;
    std::unique_ptr<TypeRegistry> types_;
    Time time_;
    Random random_;
    Lifecycle lifecycle_;
    MovedTransforms moved_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneManager> scenes_;
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
};

}  // namespace engine
