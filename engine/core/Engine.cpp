/*
 * Runs one game's frame and owns the teardown of its objects. RunFrame drives hooks, lifecycle
 * steps and routines in a fixed order, while Destroy only queues, so what is destroyed during a
 * step stays valid until ProcessDestroyQueue drains the queues near the frame's end. Instantiate
 * goes through Build, which holds creation notices back in a lifecycle batch until the copy is
 * complete.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Members are built in the order the class declares them: time_ exists before routines_ takes it,
// but hooks_ and the destroy queues come after scenes_, so the SceneManager constructor must not
// add hooks or queue destruction.
Engine::Engine(const EngineSettings& settings)
    : types_(std::make_unique<TypeRegistry>()),
      random_(settings.seed),
      routines_(time_),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    // Components get their last notices while the scheduler and the lifecycle still exist.
    scenes_->UnloadAll();
    // Comes after the unload, so routines started by the last notices are stopped too.
    routines_.StopAll();
}

// First-frame steps precede per-frame steps, so a component gets both in the frame it starts.
// Destruction queued by a FrameEnd hook waits for the next frame's drain.
void Engine::RunFrame(float realDelta) {
    time_.BeginFrame(realDelta);
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Physics);
    lifecycle_.RunFirstFrames();
    lifecycle_.RunFrames();
    routines_.ResumeFrame();
    lifecycle_.RunLateFrames();
    RunHooks(FramePhase::Present);
    routines_.ResumeEndOfFrame();
    ProcessDestroyQueue();
    scenes_->ProcessPendingLoad();
    RunHooks(FramePhase::FrameEnd);
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Engine::RemoveFrameHook(HookId id) {
    // Cleared rather than erased, so a hook may remove itself or another while hooks run.
    for (Hook& hook : hooks_) {
        if (hook.id == id) hook.run = nullptr;
    }
}

void Engine::RunHooks(FramePhase phase) {
    // The count is fixed up front: a hook added during this pass first runs the next time its
    // phase comes round.
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks_[i].phase == phase && hooks_[i].run) {
            auto run = hooks_[i].run;  // the hook may add hooks, which can move the vector
            run();
        }
    }
    std::erase_if(hooks_, [](const Hook& hook) { return !hook.run; });
}

void Engine::Destroy(SceneObject& object) {
    destroyObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    destroyComponents_.emplace_back(&component);
}

void Engine::ProcessDestroyQueue() {
    // Destroy notices may queue more destruction; keep going until nothing is left.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Moved to a local because a notice may call Destroy, which would grow the vector being
        // walked.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Ref<Component>& ref : components) {
            if (Component* component = ref.Get(); component && !component->destroying_) {
                DestroyComponentNow(*component, true);
            }
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const Ref<SceneObject>& ref : objects) {
            if (SceneObject* object = ref.Get()) DestroyObjectNow(*object);
        }
    }
}

// With `detach` the owner's unique_ptr is erased, which frees the component, so the reference is
// dead on return. DestroyObjectNow passes false because it is indexing that same list. Routines
// stop after the notices, catching those the notices start.
void Engine::DestroyComponentNow(Component& component, bool detach) {
    lifecycle_.RetireComponent(component);
    routines_.StopOwnedBy(&component);
    component.MarkDestroyed();
    if (detach) {
        auto& list = component.owner_->components_;
        std::erase_if(list, [&](const std::unique_ptr<Component>& entry) {
            return entry.get() == &component;
        });
    }
}

void Engine::DestroyObjectNow(SceneObject& object) {
    if (!object.IsAlive()) return;
    if (!object.destroying_) object.SetDestroying();
    // Children first, each with its own notices, then this object's components, last added first.
    while (!object.GetTransform().Children().empty()) {
        DestroyObjectNow(object.GetTransform().Children().back()->Owner());
    }
    for (std::size_t i = object.components_.size(); i-- > 0;) {
        Component& component = *object.components_[i];
        if (component.IsAlive()) DestroyComponentNow(component, false);
    }
    object.MarkDestroyed();
    object.GetTransform().DetachFromSiblings();
    // Frees the object, so nothing may use the reference after this.
    object.scene_->Release(object).reset();
}

SceneObject& Engine::Instantiate(const Template& source, Transform* parent) {
    return Build(source, parent, nullptr, nullptr);
}

SceneObject& Engine::Instantiate(const Template& source, Transform* parent,
                                 const glm::vec3& position, const glm::quat& rotation) {
    return Build(source, parent, &position, &rotation);
}

// `position` and `rotation` are given together or both null, as only the first is tested. The pose
// is set before EndBatch, so OnCreate already sees it. Inside an outer batch, creation waits for
// the outermost EndBatch.
SceneObject& Engine::Build(const Template& source, Transform* parent, const glm::vec3* position,
                           const glm::quat* rotation) {
    lifecycle_.BeginBatch();
    Scene& scene = parent ? parent->Owner().GetScene() : scenes_->ActiveScene();
    SceneObject& root = scene.CreateObject(source.Name(), parent);
    source.Build(root);
    // The pose given to the copy wins over whatever the template set on its root.
    if (position) root.GetTransform().SetPositionAndRotation(*position, *rotation);
    lifecycle_.EndBatch();
    return root;
}

SceneObject* Engine::Find(std::string_view name) {
    if (SceneObject* found = scenes_->ActiveScene().Find(name)) return found;
    return scenes_->PersistentScene().Find(name);
}

}  // namespace engine
