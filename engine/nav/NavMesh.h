#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Result.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshBake.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSource.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// A tiled navigation mesh built from world-space geometry with Recast, queried with Detour.
// The source is kept, so single tiles can be built again after the geometry under them changed.
// Polygons carry their area (NavAreas) and, as their flags, the area's bit, so an area mask is
// the set of flags a query may pass. Main thread only.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds every tile over the source's bounds. Fails (and keeps the previous mesh) when the
    // source has no triangles or is too large for one mesh.
    [[nodiscard]] Result<void> Build(NavMeshSource source, const NavMeshBuildSettings& settings);
    // The same mesh as Build gives, from the tiles of a bake made of this very source and
    // settings instead of building them. Fails (and keeps the previous mesh) when the bake was
    // made from anything else, or a tile of it does not fit the mesh or does not load.
    [[nodiscard]] Result<void> Load(const NavMeshSource& source,
                                    const NavMeshBuildSettings& settings, const NavMeshBake& bake);
    // The built tiles, keyed by the source and settings they were built from. Empty before the
    // first build.
    [[nodiscard]] NavMeshBake Bake() const;
    // Replaces the source and builds only the tiles that overlap the box, for geometry that
    // changed inside it (a door, a dug hole). The mesh's bounds stay those of the first build.
    void RebuildTiles(NavMeshSource source, const glm::vec3& min, const glm::vec3& max);
    // Builds one tile again from the current source.
    void RebuildTile(int tileX, int tileZ);

    [[nodiscard]] bool IsBuilt() const;
    [[nodiscard]] int TileCount() const;
    [[nodiscard]] int PolygonCount() const;
    [[nodiscard]] int TilesX() const { return tilesX_; }
    [[nodiscard]] int TilesZ() const { return tilesZ_; }
    [[nodiscard]] const NavMeshBuildSettings& Settings() const { return settings_; }
    [[nodiscard]] const NavMeshSource& Source() const { return source_; }

    // The mesh point nearest `point` within `maxDistance` metres, on the areas of `areaMask`.
    [[nodiscard]] bool SamplePosition(const glm::vec3& point, float maxDistance,
                                      std::uint32_t areaMask, NavMeshHit& hit) const;
    // A path over the areas of `areaMask` between the mesh points nearest the two points (within
    // a metre across and two up or down). False, and an invalid path, when either is off the mesh.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, std::uint32_t areaMask,
                       NavMeshPath& path) const;
    // Walks the mesh surface from `from` (snapped onto it) towards `to`; true, with where it
    // stopped, when an edge of the areas of `areaMask` blocks the way.
    [[nodiscard]] bool Raycast(const glm::vec3& from, const glm::vec3& to, std::uint32_t areaMask,
                               NavMeshHit& hit) const;

    // Every polygon's outline (world space, in order) and area, for drawing.
    void ForEachPolygon(
        const std::function<void(std::span<const glm::vec3>, int area)>& visit) const;

    // For NavCrowd, which steers agents on this mesh. Null before the first build.
    [[nodiscard]] dtNavMesh* Detour() const;
    [[nodiscard]] dtNavMeshQuery* Query() const;

private:
    struct Impl;
    struct Grid;
    // The tile grid over the source's bounds, on a Detour mesh with no tiles yet.
    [[nodiscard]] static Result<Grid> GridOf(const NavMeshSource& source,
                                             const NavMeshBuildSettings& settings);
    // Makes `grid` the mesh's, on a Detour mesh with no tiles yet.
    void Adopt(Grid grid, const NavMeshBuildSettings& settings);
    // Keeps the source, in the shape the tile builds read it, with its key.
    void SetSource(NavMeshSource source, std::uint64_t key);

    std::unique_ptr<Impl> impl_;
    NavMeshSource source_;
    std::uint64_t sourceKey_ = 0;
    NavMeshBuildSettings settings_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    int tilesX_ = 0;
    int tilesZ_ = 0;
};

}  // namespace engine
