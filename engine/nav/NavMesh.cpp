/*
 * Builds a tiled Detour navigation mesh from source triangles and answers position, path and ray
 * queries on it. Build and Load both let GridOf size an empty mesh from the source's bounds, then
 * hand it over with Adopt and prepare the triangle data with SetSource; Build runs each tile
 * through Recast, while Load has already added baked ones. RebuildTiles swaps the source but keeps
 * the grid, and redoes the tiles a box touches. RebuildTile depends on the settings, bounds and
 * source those steps store, and the polygon flags it writes are what the queries' area filters
 * test.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The most Detour stores per polygon; its tile builder refuses a larger number.
constexpr int kVertsPerPoly = 6;
// Search nodes of the query. A path search that runs out of them ends with the best partial path
// found so far.
constexpr int kQueryNodes = 4096;
// Limits the polygons of a path or ray, and also the corners CalculatePath returns.
constexpr int kMaxPathPolys = 512;
// How far off the mesh the ends of a path may lie, metres.
const glm::vec3 kPathEndExtents{1.0f, 2.0f, 1.0f};

// Recast marks walkable voxels with its own area id and uses 0 for unwalkable ones; the ids of
// our other areas pass through unchanged.
unsigned char RecastArea(int area) {
    // Our walkable index is 0, which Recast would take for unwalkable, so without this swap a
    // walkable volume would cut a hole.
    if (area == NavAreas::kWalkable) return RC_WALKABLE_AREA;
    if (area == NavAreas::kNotWalkable) return RC_NULL_AREA;
    return static_cast<unsigned char>(area);
}
// The way back, for finished polygons. Recast makes none from unwalkable cells, so its 0 needs no
// case here.
int AreaOfRecast(unsigned char id) {
    return id == RC_WALKABLE_AREA ? NavAreas::kWalkable : static_cast<int>(id);
}

// A polygon passes when its flags share a bit with the mask. Detour's flags have 16 bits, hence
// the cut. A mask of 33 lets through area 0 (bit value 1) and area 5 (bit value 32).
dtQueryFilter Filter(std::uint32_t areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

// Rounds up to a power of two: 35 becomes 64, 64 stays, and 0 gives 1.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}
// The bits needed to count v things, rounded up: 64 gives 6, and so does 35.
int Log2(unsigned int v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

// Recast's working data for one tile, freed together.
struct TileWork {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // RebuildTile returns early from many stages. The pointers start out null and Recast's free
    // functions accept null, so whatever exists by then is released.
    ~TileWork() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Recast reports through a context; problems of a tile reach the log.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    // Passes on errors alone; Recast's progress and warning messages are dropped.
    void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
        if (category == RC_LOG_ERROR) Log::Warning("Navigation mesh build: {}", message);
    }
};

struct FreeMesh {
    // Detour objects come from its own allocator and must be returned to it, which is why the
    // smart pointers carry these deleters.
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct FreeQuery {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
using DetourMesh = std::unique_ptr<dtNavMesh, FreeMesh>;
using DetourQuery = std::unique_ptr<dtNavMeshQuery, FreeQuery>;

// Detour writes into a tile once it holds it: the links to its neighbours, and the ends of its
// off-mesh connections moved onto the polygons they join. A copy of the tile gets them back as
// the tile's builder left them, so what is baked does not hang on the tiles around it.
void AsBuilt(const dtMeshTile& tile, std::vector<std::uint8_t>& data) {
    // Maps an address inside the live tile to the same offset in the copy, so the copy must have
    // the tile's exact layout and size. The writes go through memcpy because a byte vector
    // promises no alignment.
    const auto at = [&](const void* part) {
        return data.data() + (static_cast<const unsigned char*>(part) - tile.data);
    };
    const dtMeshHeader& header = *tile.header;
    for (int p = 0; p < header.polyCount; ++p) {
        // Zero is what dtCreateNavMeshData leaves in this field; addTile sets the links up afresh
        // when the copy is loaded.
        const unsigned int unlinked = 0;
        std::memcpy(at(&tile.polys[p].firstLink), &unlinked, sizeof(unlinked));
    }
    std::memset(at(tile.links), 0, sizeof(dtLink) * static_cast<std::size_t>(header.maxLinkCount));
    for (int c = 0; c < header.offMeshConCount; ++c) {
        const dtOffMeshConnection& connection = tile.offMeshCons[c];
        const dtPoly& poly = tile.polys[connection.poly];
        // Detour moves the two vertices of the connection's polygon onto the mesh but leaves the
        // connection's own positions alone, so the builder's values can be read back from there.
        std::memcpy(at(&tile.verts[poly.verts[0] * 3]), &connection.pos[0], sizeof(float) * 3);
        std::memcpy(at(&tile.verts[poly.verts[1] * 3]), &connection.pos[3], sizeof(float) * 3);
    }
}

}  // namespace

struct NavMesh::Impl {
    DetourMesh mesh;
    // Declared after the mesh it points into, so it is destroyed before it.
    DetourQuery query;
    // Per triangle of the source, its footprint on the ground plan, for picking a tile's share.
    std::vector<glm::vec4> triangleBounds;  // min x, min z, max x, max z
    // Three entries per triangle, in the same order as triangleBounds, so triangle t starts at t *
    // 3.
    std::vector<int> triangles;             // the source's indices as Recast takes them
    std::vector<float> vertices;
};

// A mesh still being set up. It stays apart from the one in use until Adopt, so a failure on the
// way costs nothing already built.
struct NavMesh::Grid {
    DetourMesh mesh;
    DetourQuery query;
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    int tilesX = 0;
    int tilesZ = 0;
};

// The accessors below read impl_ without a check; a mesh that is not built yet shows as a null
// pointer inside it.
NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying Impl needs its full type.
NavMesh::~NavMesh() = default;

bool NavMesh::IsBuilt() const {
    return impl_->mesh != nullptr;
}
dtNavMesh* NavMesh::Detour() const {
    return impl_->mesh.get();
}
dtNavMeshQuery* NavMesh::Query() const {
    return impl_->query.get();
}

Result<NavMesh::Grid> NavMesh::GridOf(const NavMeshSource& source,
                                      const NavMeshBuildSettings& settings) {
    using Failed = Result<Grid>;
    if (source.TriangleCount() == 0) {
        return Failed::Fail("The navigation mesh has no geometry to build from");
    }
    Grid grid;
    // Starts inside out, so the first vertex sets both corners.
    grid.min = glm::vec3(FLT_MAX);
    grid.max = glm::vec3(-FLT_MAX);
    for (const glm::vec3& vertex : source.vertices) {
        grid.min = glm::min(grid.min, vertex);
        grid.max = glm::max(grid.max, vertex);
    }
    // With 64 cells of 0.25 m a tile spans 16 m, and ground 100 m wide needs ceil(6.25) = 7 of
    // them. The floor of one tile below covers geometry with no width.
    const float tileWorld = static_cast<float>(settings.tileSize) * settings.cellSize;
    grid.tilesX = std::max(1, static_cast<int>(std::ceil((grid.max.x - grid.min.x) / tileWorld)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((grid.max.z - grid.min.z) / tileWorld)));
    // Tile and polygon numbers share 22 bits of a 32-bit polygon reference; Detour wants the other
    // 10 for telling reused tiles apart. A grid of 7 x 5 = 35 tiles rounds up to 64, takes 6 bits
    // and leaves 16, or 65536 polygons a tile. At the limit of 14 bits a tile can hold 256.
    const int tileBits = Log2(NextPow2(static_cast<unsigned int>(grid.tilesX * grid.tilesZ)));
    if (tileBits > 14) {
        return Failed::Fail(
            fmt::format("The navigation mesh needs {} x {} tiles; make its tiles larger",
                        grid.tilesX, grid.tilesZ));
    }
    dtNavMeshParams params{};
    params.orig[0] = grid.min.x;
    params.orig[1] = grid.min.y;
    params.orig[2] = grid.min.z;
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    grid.mesh.reset(dtAllocNavMesh());
    grid.query.reset(dtAllocNavMeshQuery());
    // Order matters here: the query is initialised on a mesh that has to be initialised itself,
    // and the chain stops at the first failure.
    if (!grid.mesh || !grid.query || dtStatusFailed(grid.mesh->init(&params)) ||
        dtStatusFailed(grid.query->init(grid.mesh.get(), kQueryNodes))) {
        return Failed::Fail("The navigation mesh could not be set up");
    }
    return grid;
}

// Moves the mesh in together with the settings, bounds and tile counts it was sized by.
// RebuildTile places tiles from these values, so they must not be changed apart.
void NavMesh::Adopt(Grid grid, const NavMeshBuildSettings& settings) {
    impl_->mesh = std::move(grid.mesh);
    impl_->query = std::move(grid.query);
    settings_ = settings;
    boundsMin_ = grid.min;
    boundsMax_ = grid.max;
    tilesX_ = grid.tilesX;
    tilesZ_ = grid.tilesZ;
}

Result<void> NavMesh::Build(NavMeshSource source, const NavMeshBuildSettings& settings) {
    Result<Grid> grid = GridOf(source, settings);
    if (!grid) return Result<void>::Fail(grid.Error());
    // Taken while the source is still in the caller's order and before it is moved away; SetSource
    // sorts the volumes. Load does the same, so both keys are computed from like input.
    const std::uint64_t key = NavMeshBake::KeyOf(source, settings);
    Adopt(std::move(*grid), settings);
    SetSource(std::move(source), key);
    for (int z = 0; z < tilesZ_; ++z) {
        // A tile that yields no polygons or fails is left out, and Build still succeeds.
        for (int x = 0; x < tilesX_; ++x) RebuildTile(x, z);
    }
    return {};
}

// Works on a grid of its own and adopts it after the last tile is in, so a bake that is refused
// leaves the current mesh in place.
Result<void> NavMesh::Load(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                           const NavMeshBake& bake) {
    using Failed = Result<void>;
    const std::uint64_t key = NavMeshBake::KeyOf(source, settings);
    if (bake.key != key) return Failed::Fail("was made from other geometry or settings");
    Result<Grid> grid = GridOf(source, settings);
    if (!grid) return Failed::Fail(grid.Error());
    const int maxPolys = grid->mesh->getParams()->maxPolys;
    for (const NavMeshBake::Tile& tile : bake.tiles) {
        const std::string which = fmt::format("its tile ({}, {})", tile.x, tile.z);
        // Asked before the bytes are read as a header; an empty string means no problem was found.
        if (std::string problem = NavMeshBake::TileProblem(tile.data); !problem.empty()) {
            return Failed::Fail(which + " " + problem);
        }
        dtMeshHeader header;
        // Copied out because the byte vector need not be aligned for a header. Detour calls the
        // second grid axis y, which is our z.
        std::memcpy(&header, tile.data.data(), sizeof(header));
        if (tile.x < 0 || tile.z < 0 || tile.x >= grid->tilesX || tile.z >= grid->tilesZ ||
            header.x != tile.x || header.y != tile.z) {
            return Failed::Fail(which + " lies outside the mesh or says it lies elsewhere");
        }
        // The polygon number has a fixed share of the bits in a reference, so a larger count would
        // run into the tile number.
        if (header.polyCount > maxPolys) {
            return Failed::Fail(which + " has more polygons than a tile of this mesh may");
        }
        const int size = static_cast<int>(tile.data.size());
        // DT_TILE_FREE_DATA makes the mesh free this block with dtFree, so it must come from
        // dtAlloc and cannot be the bake's own vector.
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) return Failed::Fail(which + " finds no memory");
        std::memcpy(data, tile.data.data(), tile.data.size());
        if (dtStatusFailed(grid->mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            // The mesh takes ownership when addTile succeeds; after a failure the block is still
            // ours.
            dtFree(data);
            return Failed::Fail(which + " does not load");
        }
    }
    Adopt(std::move(*grid), settings);
    SetSource(source, key);
    return {};
}

NavMeshBake NavMesh::Bake() const {
    NavMeshBake bake;
    const dtNavMesh* mesh = Detour();
    if (!mesh) return bake;
    // The key belongs to the latest source, so after RebuildTiles it is that of the changed
    // geometry.
    bake.key = sourceKey_;
    // In the order Build adds them, so a loaded mesh numbers its tiles and polygons the same.
    for (int z = 0; z < tilesZ_; ++z) {
        for (int x = 0; x < tilesX_; ++x) {
            const dtMeshTile* tile = mesh->getTileAt(x, z, 0);
            if (!tile || !tile->header) continue;
            NavMeshBake::Tile& baked = bake.tiles.emplace_back();
            baked.x = x;
            baked.z = z;
            baked.data.assign(tile->data, tile->data + tile->dataSize);
            // Needs the live tile as well as the copy, since it finds its offsets from the tile's
            // pointers.
            AsBuilt(*tile, baked.data);
        }
    }
    return bake;
}

void NavMesh::SetSource(NavMeshSource source, std::uint64_t key) {
    source_ = std::move(source);
    sourceKey_ = key;
    // Marked largest first, so the smaller volumes inside them win.
    std::stable_sort(source_.volumes.begin(), source_.volumes.end(),
                     [](const NavAreaVolume& a, const NavAreaVolume& b) {
                         // Half extents give a quarter of each footprint, which sorts just like
                         // the whole. Equal footprints keep the caller's order, so the later one
                         // is marked last and wins.
                         return a.halfExtents.x * a.halfExtents.z >
                                b.halfExtents.x * b.halfExtents.z;
                     });
    impl_->vertices.clear();
    impl_->vertices.reserve(source_.vertices.size() * 3);
    for (const glm::vec3& vertex : source_.vertices) {
        impl_->vertices.insert(impl_->vertices.end(), {vertex.x, vertex.y, vertex.z});
    }
    impl_->triangles.assign(source_.indices.begin(), source_.indices.end());
    impl_->triangleBounds.clear();
    impl_->triangleBounds.reserve(source_.TriangleCount());
    for (std::size_t t = 0; t < source_.TriangleCount(); ++t) {
        const glm::vec3& a = source_.vertices[source_.indices[t * 3]];
        const glm::vec3& b = source_.vertices[source_.indices[t * 3 + 1]];
        const glm::vec3& c = source_.vertices[source_.indices[t * 3 + 2]];
        // A triangle with ground points (0, 0), (4, 1) and (2, 5) gets the box (0, 0, 4, 5).
        // Height is left out, as tiles divide the ground plan alone.
        impl_->triangleBounds.emplace_back(std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}),
                                           std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z}));
    }
}

// Bounds and tile counts stay those of the last Build or Load. The box should cover both where
// changed things were and where they are now, because tiles outside it keep their old polygons.
// Before a mesh is built the call does nothing, and the source is not kept.
void NavMesh::RebuildTiles(NavMeshSource source, const glm::vec3& min, const glm::vec3& max) {
    if (!IsBuilt()) return;
    const std::uint64_t key = NavMeshBake::KeyOf(source, settings_);
    SetSource(std::move(source), key);
    const float tileWorld = static_cast<float>(settings_.tileSize) * settings_.cellSize;
    const auto tileOf = [&](float value, float origin, int count) {
        // With 16 m tiles from x = -40, the value 10 falls in tile floor(50 / 16) = 3. Values
        // beyond the grid are clamped, so a box outside it redoes the nearest edge tiles.
        return std::clamp(static_cast<int>(std::floor((value - origin) / tileWorld)), 0, count - 1);
    };
    const int x0 = tileOf(min.x, boundsMin_.x, tilesX_);
    const int x1 = tileOf(max.x, boundsMin_.x, tilesX_);
    const int z0 = tileOf(min.z, boundsMin_.z, tilesZ_);
    const int z1 = tileOf(max.z, boundsMin_.z, tilesZ_);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) RebuildTile(x, z);
    }
}

void NavMesh::RebuildTile(int tileX, int tileZ) {
    dtNavMesh* mesh = Detour();
    if (!mesh || tileX < 0 || tileZ < 0 || tileX >= tilesX_ || tileZ >= tilesZ_) return;
    // Removed before anything else, so each early return below leaves a gap rather than outdated
    // polygons. An empty place gives reference 0, which removeTile merely rejects.
    mesh->removeTile(mesh->getTileRefAt(tileX, tileZ, 0), nullptr, nullptr);

    const NavMeshBuildSettings& s = settings_;
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding goes to the strict side, so voxels do not promise an agent more than it can do.
    // With cells 0.3 high, a height of 2 needs ceil(6.67) = 7 and a climb of 0.5 allows
    // floor(1.67) = 1; a radius of 0.3 on cells 0.25 wide becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    config.maxSimplificationError = s.maxSimplificationError;
    // Square metres become a number of cells: 2 m² at 0.25 m a cell is 2 / 0.0625 = 32.
    config.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    config.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
    config.maxVertsPerPoly = kVertsPerPoly;
    config.tileSize = s.tileSize;
    // Each tile is voxelised with a margin of its neighbours' ground, so that erosion and region
    // edges at the seam come out as if the ground went on. A radius of 2 cells gives a border of
    // 5, and a 64-cell tile becomes 74 wide.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.width;
    config.detailSampleDist = s.detailSampleDistance * s.cellSize;
    config.detailSampleMaxError = s.detailSampleMaxError * s.cellHeight;

    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const float border = static_cast<float>(config.borderSize) * s.cellSize;
    // With 16 m tiles from x = -40 and a border of 1.25 m, tile 2 covers -9.25 to 9.25, of which
    // -8 to 8 is its own.
    config.bmin[0] = boundsMin_.x + static_cast<float>(tileX) * tileWorld - border;
    // One unit of room below, and one above, keeps the lowest and highest surfaces off the limits
    // of the height field.
    config.bmin[1] = boundsMin_.y - 1.0f;
    config.bmin[2] = boundsMin_.z + static_cast<float>(tileZ) * tileWorld - border;
    config.bmax[0] = boundsMin_.x + static_cast<float>(tileX + 1) * tileWorld + border;
    config.bmax[1] = boundsMax_.y + 1.0f;
    config.bmax[2] = boundsMin_.z + static_cast<float>(tileZ + 1) * tileWorld + border;

    std::vector<int> tileTriangles;
    for (std::size_t t = 0; t < impl_->triangleBounds.size(); ++t) {
        const glm::vec4& b = impl_->triangleBounds[t];
        // In these boxes x and y hold the minimum x and z, z and w the maximum. A triangle is
        // dropped when it lies wholly to one side; one that just touches the edge is kept.
        if (b.z < config.bmin[0] || b.x > config.bmax[0] || b.w < config.bmin[2] ||
            b.y > config.bmax[2]) {
            continue;
        }
        tileTriangles.insert(tileTriangles.end(), impl_->triangles.begin() + t * 3,
                             impl_->triangles.begin() + t * 3 + 3);
    }
    if (tileTriangles.empty()) return;
    const int triangleCount = static_cast<int>(tileTriangles.size() / 3);
    // The full vertex list is passed on, because the chosen triangles still index into it.
    const int vertexCount = static_cast<int>(source_.vertices.size());

    BuildContext context;
    TileWork work;
    work.solid = rcAllocHeightfield();
    if (!work.solid || !rcCreateHeightfield(&context, *work.solid, config.width, config.height,
                                            config.bmin, config.bmax, config.cs, config.ch)) {
        return;
    }
    // Starts as unwalkable; rcMarkWalkableTriangles then changes the entries of triangles whose
    // slope is within the limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, impl_->vertices.data(),
                            vertexCount, tileTriangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, impl_->vertices.data(), vertexCount, tileTriangles.data(),
                              areas.data(), triangleCount, *work.solid, config.walkableClimb)) {
        return;
    }
    // The first filter makes low obstacles such as kerbs walkable when they rise from walkable
    // ground by no more than the climb. Ledges and places with too little headroom are taken out
    // after it; in the other order it could bring some of them back.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *work.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *work.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *work.solid);

    work.compact = rcAllocCompactHeightfield();
    if (!work.compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                   *work.solid, *work.compact)) {
        return;
    }
    // Pulls the walkable area in by the agent's radius. The volumes are marked afterwards, so a
    // not-walkable one cuts out its own footprint without that extra margin.
    rcErodeWalkableArea(&context, config.walkableRadius, *work.compact);
    for (const NavAreaVolume& volume : source_.volumes) {
        // The box's footprint as a convex polygon, turned with it about the vertical axis.
        std::array<float, 12> outline{};
        const std::array<glm::vec2, 4> corners{glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1),
                                               glm::vec2(-1, 1)};
        // An unturned box at x = 10, z = 5 with half extents 2 and 3 gives the corners (8, 2),
        // (12, 2), (12, 8) and (8, 8).
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec3 local(corners[i].x * volume.halfExtents.x, 0.0f,
                                  corners[i].y * volume.halfExtents.z);
            const glm::vec3 world = volume.centre + volume.rotation * local;
            outline[i * 3] = world.x;
            outline[i * 3 + 1] = world.y;
            outline[i * 3 + 2] = world.z;
        }
        // Cells that are already unwalkable stay so; a volume can relabel ground or remove it, but
        // not create it. Later volumes overwrite earlier ones, which is why SetSource sorts them.
        rcMarkConvexPolyArea(&context, outline.data(), 4, volume.centre.y - volume.halfExtents.y,
                             volume.centre.y + volume.halfExtents.y, RecastArea(volume.area),
                             *work.compact);
    }
    // The regions grow along the distance field, so that has to exist first. The border passed
    // here keeps the margin from becoming polygons of this tile.
    if (!rcBuildDistanceField(&context, *work.compact) ||
        !rcBuildRegions(&context, *work.compact, config.borderSize, config.minRegionArea,
                        config.mergeRegionArea)) {
        return;
    }
    work.contours = rcAllocContourSet();
    if (!work.contours || !rcBuildContours(&context, *work.compact, config.maxSimplificationError,
                                           config.maxEdgeLen, *work.contours)) {
        return;
    }
    work.polys = rcAllocPolyMesh();
    if (!work.polys ||
        !rcBuildPolyMesh(&context, *work.contours, config.maxVertsPerPoly, *work.polys)) {
        return;
    }
    // The polygons are flat outlines; the detail mesh adds height samples from the compact field
    // so that positions follow the ground more closely.
    work.detail = rcAllocPolyMeshDetail();
    if (!work.detail ||
        !rcBuildPolyMeshDetail(&context, *work.polys, *work.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *work.detail)) {
        return;
    }
    rcPolyMesh& polys = *work.polys;
    // Detour indexes a tile's vertices with 16 bits and keeps 0xffff for "none".
    if (polys.nverts >= 0xffff) {
        Log::Warning("Navigation tile ({}, {}) has too many vertices; it is left out", tileX,
                     tileZ);
        return;
    }
    std::vector<unsigned short> flags(static_cast<std::size_t>(polys.npolys));
    for (int i = 0; i < polys.npolys; ++i) {
        // Areas return to our numbering before the flag is derived: area 5 gets the flag 1 << 5 =
        // 32, the bit the query filters test. An index out of range would get 0, which no filter
        // lets through.
        const int area = AreaOfRecast(polys.areas[i]);
        polys.areas[i] = static_cast<unsigned char>(area);
        flags[static_cast<std::size_t>(i)] = static_cast<unsigned short>(NavAreas::Bit(area));
    }

    std::vector<float> linkVerts;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned char> linkDirs;
    std::vector<unsigned int> linkIds;
    // Each tile is offered all the links; dtCreateNavMeshData stores those that start inside it.
    // The user id is the link's index in the source.
    for (std::size_t i = 0; i < source_.links.size(); ++i) {
        const NavLink& link = source_.links[i];
        linkVerts.insert(linkVerts.end(), {link.start.x, link.start.y, link.start.z, link.end.x,
                                           link.end.y, link.end.z});
        linkRadii.push_back(link.radius);
        linkFlags.push_back(static_cast<unsigned short>(NavAreas::Bit(link.area)));
        linkAreas.push_back(static_cast<unsigned char>(link.area));
        linkDirs.push_back(link.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned int>(i));
    }

    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = flags.data();
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = work.detail->meshes;
    params.detailVerts = work.detail->verts;
    params.detailVertsCount = work.detail->nverts;
    params.detailTris = work.detail->tris;
    params.detailTriCount = work.detail->ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(source_.links.size());
    params.tileX = tileX;
    params.tileY = tileZ;
    params.tileLayer = 0;
    // These bounds come from the polygon mesh, where Recast has already taken the border off
    // again, and not from the wider config.
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    // Detour wants the agent's size in world units here, unlike the voxel counts in config.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    // Ground on which nothing is walkable is no error; the place in the grid just stays empty.
    if (polys.npolys == 0) return;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return;
    // Adding the tile also joins it to its neighbours. If that fails the mesh has not taken the
    // data over, so it is freed here.
    if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

int NavMesh::TileCount() const {
    const dtNavMesh* mesh = Detour();
    if (!mesh) return 0;
    int count = 0;
    // Walks the whole pool of tile places, where one without a header is unused.
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) ++count;
    }
    return count;
}

int NavMesh::PolygonCount() const {
    int count = 0;
    // Off-mesh connections are polygons to Detour as well, so they are included in the number.
    ForEachPolygon([&](std::span<const glm::vec3>, int) { ++count; });
    return count;
}

// The outline's storage is reused, so the span handed to the visitor holds for that call alone.
// Off-mesh connections arrive as outlines of two points.
void NavMesh::ForEachPolygon(
    const std::function<void(std::span<const glm::vec3>, int area)>& visit) const {
    const dtNavMesh* mesh = Detour();
    if (!mesh) return;
    std::vector<glm::vec3> outline;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            outline.clear();
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* at = &tile->verts[poly.verts[v] * 3];
                outline.emplace_back(at[0], at[1], at[2]);
            }
            visit(outline, poly.getArea());
        }
    }
}

// On failure the hit is left reset, without the nearest miss.
bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, std::uint32_t areaMask,
                             NavMeshHit& hit) const {
    hit = {};
    const dtNavMeshQuery* query = Query();
    if (!query || maxDistance < 0.0f) return false;
    const dtQueryFilter filter = Filter(areaMask);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) ||
        ref == 0) {
        return false;
    }
    const glm::vec3 position(nearest[0], nearest[1], nearest[2]);
    const float distance = glm::distance(position, point);
    // The search covers a box whose corners reach further than maxDistance. With a limit of 1, a
    // point 0.9 away in both x and z is found but lies 1.27 off, so it is refused.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    Detour()->getPolyArea(ref, &area);
    hit = {.hit = true, .position = position, .distance = distance, .area = area};
    return true;
}

// Both ends are snapped to polygons the mask allows, then a polygon path is found and pulled
// straight into corners. False means no path at all; a partial one returns true with its own
// status.
bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::uint32_t areaMask,
                            NavMeshPath& path) const {
    path.Clear();
    const dtNavMeshQuery* query = Query();
    if (!query) return false;
    const dtQueryFilter filter = Filter(areaMask);
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    query->findNearestPoly(&from.x, &kPathEndExtents.x, &filter, &startRef, start);
    query->findNearestPoly(&to.x, &kPathEndExtents.x, &filter, &endRef, end);
    // A search that finds nothing leaves the reference 0 and the point unset, so this test must
    // come before start and end are used.
    if (startRef == 0 || endRef == 0) return false;
    std::array<dtPolyRef, kMaxPathPolys> polys{};
    int polyCount = 0;
    const dtStatus status = query->findPath(startRef, endRef, start, end, &filter, polys.data(),
                                            &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // The second test catches a path that reaches its goal but is longer than the buffer: Detour
    // cuts it off without calling it partial, and its last polygon is then not the target's.
    const bool complete = !dtStatusDetail(status, DT_PARTIAL_RESULT) &&
                          polys[static_cast<std::size_t>(polyCount - 1)] == endRef;
    // A partial path ends at the reachable point nearest the target.
    if (!complete) {
        query->closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], end, end,
                                  nullptr);
    }
    std::array<float, kMaxPathPolys * 3> straight{};
    int cornerCount = 0;
    // The buffer holds as many corners as there may be polygons, and cornerCount says how many
    // were written.
    query->findStraightPath(start, end, polys.data(), polyCount, straight.data(), nullptr, nullptr,
                            &cornerCount, kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(straight[static_cast<std::size_t>(i * 3)],
                                  straight[static_cast<std::size_t>(i * 3 + 1)],
                                  straight[static_cast<std::size_t>(i * 3 + 2)]);
    }
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

// Returns whether the way is blocked. False can also mean that the ray itself failed, in which
// case the hit stays reset instead of holding the end point.
bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, std::uint32_t areaMask,
                      NavMeshHit& hit) const {
    hit = {};
    const dtNavMeshQuery* query = Query();
    if (!query) return false;
    const dtQueryFilter filter = Filter(areaMask);
    dtPolyRef startRef = 0;
    float start[3];
    query->findNearestPoly(&from.x, &kPathEndExtents.x, &filter, &startRef, start);
    if (startRef == 0) {
        // Off the mesh: blocked where it stands.
        hit = {.hit = true, .position = from};
        return true;
    }
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    std::array<dtPolyRef, kMaxPathPolys> polys{};
    int polyCount = 0;
    if (dtStatusFailed(query->raycast(startRef, start, &to.x, &filter, &t, normal, polys.data(),
                                      &polyCount, kMaxPathPolys))) {
        return false;
    }
    const glm::vec3 origin(start[0], start[1], start[2]);
    // Detour gives the fraction of the way to the wall, or a huge value when the ray arrives
    // unhindered.
    const bool blocked = t <= 1.0f;
    // Measured from the snapped start, as the ray was. From x = 0 to x = 10 with t = 0.4 it stops
    // at 4. The height is interpolated along the line, not read from the mesh.
    const glm::vec3 stop = blocked ? origin + (to - origin) * t : to;
    unsigned char area = 0;
    // The last polygon visited is the one the ray ended in, so it gives the area at the stopping
    // point.
    if (polyCount > 0) {
        Detour()->getPolyArea(polys[static_cast<std::size_t>(polyCount - 1)], &area);
    }
    hit = {.hit = blocked,
           .position = stop,
           .distance = glm::distance(origin, stop),
           .normal = glm::vec3(normal[0], normal[1], normal[2]),
           .area = area};
    return blocked;
}

}  // namespace engine
