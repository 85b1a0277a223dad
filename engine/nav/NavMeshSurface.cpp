/*
 * Turns the scene's colliders, volumes and links into a NavMeshSource, gets a mesh from it by
 * loading a bake or by building, and runs a crowd of agents on that mesh. The first surface
 * created registers itself as an engine system, hooks its step into the Physics phase and builds;
 * destruction undoes this in turn. The crowd is made over the mesh, so a full build drops it first
 * and puts the agents on a new one afterwards. Registered agents are kept as plain pointers, so
 * each must be unregistered before it dies.
 */
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshBake.h"
#include "engine/nav/NavMeshBakeSettings.h"
#include "engine/nav/NavModifierVolume.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Only what never moves shapes the mesh: bodies, characters and the agents themselves do not.
bool IsStaticGeometry(const Collider& collider) {
    if (!collider.IsActiveAndEnabled() || collider.IsTrigger()) return false;
    if (collider.AttachedRigidBody() || dynamic_cast<const CharacterCollider*>(&collider)) {
        return false;
    }
    // An agent's own collider would otherwise block the ground it stands on.
    return collider.Owner().GetComponentInParent<NavAgent>() == nullptr;
}

// Adds the collider's shape as triangles; a collider of a kind not named here adds nothing.
void AddCollider(NavMeshSource& source, const Collider& collider) {
    const glm::mat4& toWorld = collider.GetTransform().LocalToWorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        source.AddBox(box->Centre(), box->Size(), toWorld);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        source.AddMesh(mesh->Vertices(), mesh->Indices(), toWorld);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // Round shapes block as their boxes; the mesh keeps its agent radius off them anyway.
        source.AddBox(sphere->Centre(), glm::vec3(sphere->Radius() * 2.0f), toWorld);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float width = capsule->Radius() * 2.0f;
        // A capsule is never lower than it is wide, so radius 0.5 with height 0.6 gives a box of 1
        // by 1 by 1. The height runs along the collider's local y.
        source.AddBox(capsule->Centre(), {width, std::max(capsule->Height(), width), width},
                      toWorld);
    }
}

void AddVolume(NavMeshSource& source, const NavModifierVolume& volume) {
    const Transform& transform = volume.GetTransform();
    // The scale goes into the half extents and the turn is kept apart: size (4, 2, 6) under scale
    // (2, 1, 1) gives half extents (4, 1, 3).
    source.volumes.push_back({.centre = transform.TransformPoint(volume.centre),
                              .halfExtents = volume.size * transform.LossyScale() * 0.5f,
                              .rotation = transform.Rotation(),
                              .area = volume.area});
}

void AddLink(NavMeshSource& source, const OffMeshLink& link) {
    if (!link.startTransform || !link.endTransform) {
        Log::Warning("The off-mesh link \"{}\" lacks an end; it is left out", link.Owner().Name());
        return;
    }
    // The ends are copied as world positions, so moving an end object later has no effect until
    // the source is collected again.
    source.links.push_back({.start = link.startTransform->GetTransform().Position(),
                            .end = link.endTransform->GetTransform().Position(),
                            .radius = link.radius,
                            .biDirectional = link.biDirectional,
                            .area = link.area});
}

}  // namespace

NavMeshSurface* NavMeshSurface::Find(Engine& engine) {
    return engine.Systems().Get<NavMeshSurface>();
}

// The order of the visit matters: NavMeshBake::KeyOf hashes volumes and links in their order, so
// walking the same objects in another order can make a bake count as made from something else.
NavMeshSource NavMeshSurface::CollectSource(const Scene& scene, const SceneObject* root) {
    NavMeshSource source;
    const auto visit = [&](SceneObject& object) {
        for (const Collider* collider : object.GetComponents<Collider>()) {
            if (IsStaticGeometry(*collider)) AddCollider(source, *collider);
        }
        for (const NavModifierVolume* volume : object.GetComponents<NavModifierVolume>()) {
            if (volume->Enabled()) AddVolume(source, *volume);
        }
        for (const OffMeshLink* link : object.GetComponents<OffMeshLink>()) {
            if (link->Enabled()) AddLink(source, *link);
        }
        return true;
    };
    if (!root) {
        scene.ForEachObject(visit);
        return source;
    }
    // A depth-first walk with its own stack. Children are taken from the back, so A, B, C are
    // visited as C, B, A, each with its subtree before the next.
    std::vector<const Transform*> pending{&root->GetTransform()};
    while (!pending.empty()) {
        const Transform* next = pending.back();
        pending.pop_back();
        // The children of an inactive object are never pushed, so its whole subtree is left out.
        if (!next->Owner().ActiveInHierarchy()) continue;
        visit(next->Owner());
        for (const Transform* child : next->Children()) pending.push_back(child);
    }
    return source;
}

void NavMeshSurface::OnCreate() {
    // The surface returns with registered_ still false, which makes its OnDestroy do nothing and
    // leaves the first surface's registration alone.
    if (Find(GetEngine())) {
        Log::Warning("A second navigation surface (\"{}\") is left unused", Owner().Name());
        return;
    }
    GetEngine().Systems().Add<NavMeshSurface>(*this);
    registered_ = true;
    // The hook captures this, so it has to be removed before the surface goes.
    hook_ = GetEngine().AddFrameHook(FramePhase::Physics, [this] { Step(); });
    // Building comes last, so that agents joining during it can already find the surface through
    // the engine.
    Build();
}

void NavMeshSurface::OnDestroy() {
    if (!registered_) return;
    GetEngine().RemoveFrameHook(hook_);
    // A copy is walked because an agent that unregisters while leaving would change agents_ under
    // the loop. The crowd is released only after they have all left.
    const std::vector<NavAgent*> agents = agents_;
    for (NavAgent* agent : agents) agent->Leave();
    agents_.clear();
    crowd_.reset();
    GetEngine().Systems().Remove<NavMeshSurface>();
    registered_ = false;
}

// Tries the bake and reports the first step that fails. The source is only read, since MakeMesh
// still needs it for a build when this fails.
Result<void> NavMeshSurface::LoadBake(const NavMeshSource& source) {
    using Failed = Result<void>;
    const std::optional<std::string> path = ContentFolder::Current().Resolve(bakeFile);
    if (!path) return Failed::Fail(ErrorAt(bakeFile, "", "is not a file of the content folder"));
    if (!Files::Exists(*path)) return Failed::Fail(ErrorAt(*path, "", "is missing"));
    const Result<NavMeshBake> bake = NavMeshBake::ReadFile(*path);
    if (!bake) return Failed::Fail(bake.Error());
    if (const Result<void> loaded = mesh_.Load(source, settings, *bake); !loaded) {
        return Failed::Fail(ErrorAt(*path, "", loaded.Error()));
    }
    Log::Info("Navigation mesh of {} tiles loaded from {}", mesh_.TileCount(), bakeFile);
    return {};
}

bool NavMeshSurface::MakeMesh(NavMeshSource source) {
    const auto* bakes = GetEngine().Systems().Get<NavMeshBakeSettings>();
    // With no NavMeshBakeSettings system bakes are read; only one with readBakes off, or an empty
    // bakeFile, goes straight to building.
    if (!bakeFile.empty() && (!bakes || bakes->readBakes)) {
        const Result<void> loaded = LoadBake(source);
        if (loaded) return true;
        Log::Warning("{}; the navigation mesh is built from the scene instead", loaded.Error());
    }
    // The source is given away here, its last use, which saves copying the geometry.
    const Result<void> built = mesh_.Build(std::move(source), settings);
    if (!built) Log::Error("{}", built.Error());
    return built.Ok();
}

void NavMeshSurface::Build() {
    // Slots belong to the old crowd and mean nothing in the next one, so they are cleared before
    // it is dropped.
    for (NavAgent* agent : agents_) agent->slot_ = -1;
    crowd_.reset();
    // On failure crowd_ stays null, and Step does nothing until a later build succeeds.
    if (!MakeMesh(CollectSource(GetScene(), sourceRoot.Get()))) return;
    // The last argument follows the agent radius: 0.3 gives 1.2.
    crowd_ = std::make_unique<NavCrowd>(mesh_, maxAgents, settings.agentRadius * 4.0f);
    // The scene is searched instead of agents_, so enabled agents that have not registered yet are
    // put on the mesh too.
    for (NavAgent* agent : GetScene().FindObjectsOfType<NavAgent>()) {
        if (agent->IsActiveAndEnabled()) agent->Join();
    }
}

void NavMeshSurface::RebuildTilesIn(const glm::vec3& min, const glm::vec3& max) {
    if (!mesh_.IsBuilt()) {
        Build();
        return;
    }
    // The crowd and the agents' slots are kept, unlike in Build, and the bake is not consulted.
    mesh_.RebuildTiles(CollectSource(GetScene(), sourceRoot.Get()), min, max);
}

Result<void> NavMeshSurface::WriteBake(const std::string& path) const {
    if (!mesh_.IsBuilt()) return Result<void>::Fail("The navigation mesh is not built");
    return mesh_.Bake().WriteFile(path);
}

void NavMeshSurface::Register(NavAgent& agent) {
    // An agent registered twice is still listed once, so Step moves it once a frame.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) {
        agents_.push_back(&agent);
    }
}

void NavMeshSurface::Unregister(NavAgent& agent) {
    std::erase(agents_, &agent);
}

void NavMeshSurface::Step() {
    if (!crowd_) return;
    const float seconds = GetTime().DeltaTime();
    // Three passes: every agent prepares before the crowd moves any, and each reads its result
    // only after the whole crowd has moved. The callbacks must not register or unregister agents,
    // as that would change the list being walked.
    for (NavAgent* agent : agents_) agent->BeforeCrowdStep();
    crowd_->Update(seconds);
    for (NavAgent* agent : agents_) agent->AfterCrowdStep(seconds);
}

}  // namespace engine
