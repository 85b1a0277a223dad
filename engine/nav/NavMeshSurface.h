#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavAgent;

// The scene's navigation: builds the navigation mesh from the static colliders under
// `sourceRoot` (solid colliders without a rigid body, outside any agent's hierarchy, on active
// objects), the NavModifierVolumes and the OffMeshLinks there, when it is created; and steers
// the scene's NavAgents on it. With a `bakeFile`, the mesh's tiles come from that bake when it
// was made from exactly what the mesh would be built from now; any other bake (missing,
// unreadable, damaged, made from other geometry) is left unused with a warning and the mesh is
// built as without one. It registers as the engine's NavMeshSurface system while it lives
// (one per engine at a time; a second one logs a warning and stays unused).
//
// Agents move in the Physics phase of each frame, after the physics step, by the scaled frame
// time, so per-frame steps and routines see where they are this frame. Main thread only.
class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings settings;
    // Null: every root of the scene.
    Ref<SceneObject> sourceRoot;
    // Fixed when the mesh is built; agents past it are refused with a warning.
    int maxAgents = 256;
    // The bake in the content folder ("navmesh/City.navmesh"); empty: always built.
    std::string bakeFile;

    [[nodiscard]] static NavMeshSurface* Find(Engine& engine);

    [[nodiscard]] NavMesh& Mesh() { return mesh_; }
    [[nodiscard]] const NavMesh& Mesh() const { return mesh_; }
    // Null until the mesh is built.
    [[nodiscard]] NavCrowd* Crowd() const { return crowd_.get(); }
    [[nodiscard]] const std::vector<NavAgent*>& Agents() const { return agents_; }

    // Collects the sources and builds the whole mesh; agents are put on the new mesh.
    void Build();
    // Collects the sources again and builds only the tiles overlapping the box.
    void RebuildTilesIn(const glm::vec3& min, const glm::vec3& max);
    // The mesh as a bake, for bakeFile, at `path`.
    [[nodiscard]] Result<void> WriteBake(const std::string& path) const;

    // What a mesh over `root`'s hierarchy (null: the whole scene) is built from.
    [[nodiscard]] static NavMeshSource CollectSource(const Scene& scene, const SceneObject* root);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class NavAgent;
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    void Step();
    // The mesh from the bake, else built; false, logged, when neither gives one.
    bool MakeMesh(NavMeshSource source);
    [[nodiscard]] Result<void> LoadBake(const NavMeshSource& source);

    NavMesh mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<NavAgent*> agents_;
    Engine::HookId hook_ = 0;
    bool registered_ = false;
};

}  // namespace engine
