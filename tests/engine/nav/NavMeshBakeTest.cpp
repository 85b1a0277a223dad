/*
 * Checks that a navigation mesh written to bytes and read back answers like the one it came from,
 * and that a stale or damaged bake is turned away. A source collected from the scene is built into
 * a mesh, baked, serialised, parsed and loaded again; the bake's key, worked out from source and
 * settings, ties it to what it was made from. The first tests use mesh and bake directly. The last
 * one goes through a surface, which looks for its bake in the content folder and builds from the
 * scene when it cannot use it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBake.h"
#include "engine/nav/NavMeshBakeSettings.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "tests/engine/nav/NavFixture.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine::test {
namespace {

// The fixture's street with a link over its kerb, and what a mesh of it is built from.
class NavMeshBakeTest : public NavFixture {
protected:
    void StreetWithLink() {
        Street();
        Link({0.0f, kWalkTop, 2.6f}, {0.0f, 0.0f, 1.4f}, NavAreas::kWalkAndRoad);
    }
    NavMeshSource Source() { return NavMeshSurface::CollectSource(ActiveScene(), nullptr); }
    // The street with its link built into `source` and baked into `bake`.
    void BakeStreet() {
        StreetWithLink();
        source = Source();
        NavMesh built;
        // A failed ASSERT leaves only this helper and not the test, so the tests wrap their call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(built.Build(source, {}));
        bake = built.Bake();
        ASSERT_EQ(bake.key, NavMeshBake::KeyOf(source, {}));
    }

    // Every polygon as its outline and area, in the mesh's order.
    static std::vector<std::pair<std::vector<glm::vec3>, int>> Polygons(const NavMesh& mesh) {
        std::vector<std::pair<std::vector<glm::vec3>, int>> polygons;
        mesh.ForEachPolygon([&](std::span<const glm::vec3> outline, int area) {
            polygons.emplace_back(std::vector<glm::vec3>(outline.begin(), outline.end()), area);
        });
        return polygons;
    }

    // The same answers, to the float, for samples, paths (one over the link) and raycasts.
    static void ExpectSameAnswers(const NavMesh& a, const NavMesh& b) {
        EXPECT_EQ(a.TileCount(), b.TileCount());
        EXPECT_EQ(a.PolygonCount(), b.PolygonCount());
        EXPECT_EQ(Polygons(a), Polygons(b));
        // One point above the sidewalk, one on the road 2 m from its edge, and one out of reach: z
        // = 9 is 4 m from the sidewalk's edge at z = 5, more than the 3.5 m searched. So a miss is
        // compared as well.
        const glm::vec3 points[] = {{1.0f, 1.0f, 3.5f}, {5.0f, 0.0f, 0.0f}, {-12.0f, 0.0f, 9.0f}};
        for (const glm::vec3& point : points) {
            NavMeshHit ha;
            NavMeshHit hb;
            EXPECT_EQ(a.SamplePosition(point, 3.5f, NavAreas::Bit(NavAreas::kSideWalk), ha),
                      b.SamplePosition(point, 3.5f, NavAreas::Bit(NavAreas::kSideWalk), hb));
            EXPECT_EQ(ha.position, hb.position);
            EXPECT_EQ(ha.area, hb.area);
        }
        // The second trip's straight line reaches z = 2 at x = 0, right at the sidewalk. The mesh
        // does not step the kerb, so the path has to go round the slab and has corners to compare.
        const std::pair<glm::vec3, glm::vec3> trips[] = {
            {{-5.0f, kWalkTop, 3.5f}, {5.0f, 0.0f, 0.0f}},  // over the link
            {{-15.0f, 0.0f, -8.0f}, {15.0f, 0.0f, 12.0f}}};
        for (const auto& [from, to] : trips) {
            NavMeshPath pa;
            NavMeshPath pb;
            EXPECT_EQ(a.CalculatePath(from, to, NavAreas::kAllAreas, pa),
                      b.CalculatePath(from, to, NavAreas::kAllAreas, pb));
            EXPECT_EQ(pa.status, pb.status);
            EXPECT_EQ(pa.corners, pb.corners);
        }
        NavMeshHit ra;
        NavMeshHit rb;
        const std::uint32_t walk = NavAreas::Bit(NavAreas::kSideWalk);
        EXPECT_EQ(a.Raycast({0.0f, kWalkTop, 3.5f}, {0.0f, kWalkTop, -1.0f}, walk, ra),
                  b.Raycast({0.0f, kWalkTop, 3.5f}, {0.0f, kWalkTop, -1.0f}, walk, rb));
        EXPECT_EQ(ra.position, rb.position);
    }

    NavMeshSource source;
    NavMeshBake bake;
};

TEST_F(NavMeshBakeTest, ALoadedBakeIsTheMeshABuildGivesAndStillRebuildsItsTiles) {
    StreetWithLink();
    const NavMesh& built = Build().Mesh();
    ASSERT_TRUE(built.IsBuilt());
    const std::string bytes = built.Bake().Serialise();
    const Result<NavMeshBake> parsed = NavMeshBake::Parse(bytes);
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed->tiles.size(), static_cast<std::size_t>(built.TileCount()));

    NavMesh loaded;
    // The scene has not changed since the build, so a source collected now gives the same key and
    // the bake is accepted.
    const Result<void> load = loaded.Load(Source(), {}, *parsed);
    ASSERT_TRUE(load) << load.Error();
    ExpectSameAnswers(built, loaded);
    // Baked again, the loaded mesh gives the same file: what Detour wrote into its tiles while
    // joining them is not baked.
    EXPECT_EQ(loaded.Bake().Serialise(), bytes);

    // It keeps its source, so a wall added later is built into it like into a built mesh.
    Box("Wall", {0.0f, 1.0f, 3.5f}, {0.5f, 2.0f, 3.2f});
    // The bounds have to take in the whole wall, which runs from x = -0.25 to 0.25 and from z =
    // 1.9 to 5.1.
    loaded.RebuildTiles(Source(), {-0.5f, 0.0f, 1.5f}, {0.5f, 2.0f, 5.5f});
    NavMeshPath path;
    ASSERT_TRUE(loaded.CalculatePath({-5.0f, kWalkTop, 3.5f}, {5.0f, kWalkTop, 3.5f},
                                     NavAreas::Bit(NavAreas::kSideWalk), path));
    // The wall is wider than the sidewalk (z from 2 to 5) and the mask allows no other area, so
    // there is no way round. The call still succeeds, but with a path that ends short.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshBakeTest, AnyChangeToWhatTheMeshIsBuiltFromMakesTheBakeStale) {
    ASSERT_NO_FATAL_FAILURE(BakeStreet());

    const struct {
        const char* change;
        std::function<void(NavMeshSource&, NavMeshBuildSettings&)> apply;
    } cases[] = {
        {"a vertex moved by a millimetre", [](auto& s, auto&) { s.vertices[5].x += 0.001f; }},
        {"a box added",
         [](auto& s, auto&) {
             s.AddBox({3.0f, 0.5f, 8.0f}, glm::vec3(1.0f), glm::mat4(1.0f));
         }},
        {"a triangle turned round", [](auto& s, auto&) { std::swap(s.indices[0], s.indices[1]); }},
        {"a volume's area", [](auto& s, auto&) { s.volumes[0].area = NavAreas::kHouseAI; }},
        {"a volume turned", [](auto& s, auto&) { s.volumes[1].rotation.y = 0.1f; }},
        {"a volume removed", [](auto& s, auto&) { s.volumes.pop_back(); }},
        {"a link one way", [](auto& s, auto&) { s.links[0].biDirectional = false; }},
        {"a link's radius", [](auto& s, auto&) { s.links[0].radius = 0.6f; }},
        {"the cell height", [](auto&, auto& settings) { settings.cellHeight = 0.03f; }},
        {"the tile size", [](auto&, auto& settings) { settings.tileSize = 32; }},
        {"the agent's radius", [](auto&, auto& settings) { settings.agentRadius = 0.35f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case starts from fresh copies, so changes do not add up and the key differs for the
        // one named reason.
        NavMeshSource changed = source;
        NavMeshBuildSettings settings;
        c.apply(changed, settings);
        EXPECT_NE(NavMeshBake::KeyOf(changed, settings), bake.key);
        NavMesh mesh;
        const Result<void> load = mesh.Load(changed, settings, bake);
        ASSERT_FALSE(load);
        EXPECT_NE(load.Error().find("other geometry or settings"), std::string::npos);
        EXPECT_FALSE(mesh.IsBuilt());
    }
}

// Offsets into a Detour tile, as Detour 1.5 lays it out: the header's ints, then its floats;
// then the vertices and the polygons.
constexpr std::size_t kTileX = 2 * 4;
constexpr std::size_t kPolyCount = 6 * 4;
constexpr std::size_t kVertCount = 7 * 4;
// Fifteen ints and ten floats of 4 bytes each; the vertices start right after.
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kFirstPolyVertex = 4;  // after the polygon's first link

// Copied with memcpy because the bytes are not int objects. The caller has to keep offset + 4
// within the data.
std::int32_t IntAt(const std::vector<std::uint8_t>& data, std::size_t offset) {
    std::int32_t value = 0;
    std::memcpy(&value, data.data() + offset, sizeof(value));
    return value;
}
void SetAt(std::vector<std::uint8_t>& data, std::size_t offset, const void* value,
           std::size_t size) {
    std::memcpy(data.data() + offset, value, size);
}

// Damage is tried at two levels: in the file's bytes, where Parse() refuses it, and in one tile's
// data inside a well-formed file, where Load() does.
TEST_F(NavMeshBakeTest, ADamagedBakeIsRefusedWholeAndTheMeshKeepsWhatItHad) {
    ASSERT_NO_FATAL_FAILURE(BakeStreet());
    const std::string bytes = bake.Serialise();

    // `problem` is a piece of the expected error, so a case also fails when the damage is refused
    // for another reason. A file missing just its last byte is caught by the checksum, while one
    // of 20 bytes ends inside the header and is reported as cut short.
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
        const char* problem;
    } files[] = {
        {"empty", [](std::string& b) { b.clear(); }, "is no navigation bake"},
        {"another mark", [](std::string& b) { b[0] = 'X'; }, "is no navigation bake"},
        {"a later format", [](std::string& b) { b[8] += 1; }, "another version"},
        {"cut in the header", [](std::string& b) { b.resize(20); }, "is cut short"},
        {"cut in a tile", [](std::string& b) { b.pop_back(); }, "checksum"},
        {"a byte flipped in a tile", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, "checksum"},
        {"too large", [](std::string& b) { b.resize(NavMeshBake::kMaxFileBytes + 1); },
         "larger than"},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(c.damage);
        std::string damaged = bytes;
        c.apply(damaged);
        const Result<NavMeshBake> parsed = NavMeshBake::Parse(damaged);
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Error().find(c.problem), std::string::npos) << parsed.Error();
    }

    // Tiles whose file is whole but whose Detour data lies about itself never reach Detour.
    const struct {
        const char* damage;
        std::function<void(std::vector<std::uint8_t>&)> apply;
        const char* problem;
    } tiles[] = {
        {"another magic", [](auto& d) { d[0] ^= 0xff; }, "no tile of this Detour version"},
        {"one polygon more",
         [](auto& d) {
             // The count goes up by one while the data keeps its length, so the size worked out
             // from the counts no longer fits.
             const std::int32_t more = IntAt(d, kPolyCount) + 1;
             SetAt(d, kPolyCount, &more, sizeof(more));
         },
         "not as long as its counts say"},
        {"cut short", [](auto& d) { d.resize(d.size() - 4); }, "not as long as its counts say"},
        {"a polygon's corner past the vertices",
         [](auto& d) {
             // A vertex is three floats, 12 bytes. With 10 vertices the polygons would start at
             // 100 + 120 = 220 and the first corner at 224.
             const std::size_t polys =
                 kHeaderSize + static_cast<std::size_t>(IntAt(d, kVertCount)) * 12;
             const std::uint16_t far = 0xfffe;
             SetAt(d, polys + kFirstPolyVertex, &far, sizeof(far));
         },
         "pointing outside the tile"},
        {"another place",
         [](auto& d) {
             const std::int32_t x = IntAt(d, kTileX) + 1;
             SetAt(d, kTileX, &x, sizeof(x));
         },
         "says it lies elsewhere"},
    };
    NavMesh mesh;
    // Loaded once before the loop, so each refused load meets a mesh that has tiles to lose.
    ASSERT_TRUE(mesh.Load(source, {}, bake));
    const int tileCount = mesh.TileCount();
    for (const auto& c : tiles) {
        SCOPED_TRACE(c.damage);
        NavMeshBake damaged = bake;
        c.apply(damaged.tiles.front().data);
        // Through the file, so the checksum is right and the tile itself is what is wrong.
        const Result<NavMeshBake> parsed = NavMeshBake::Parse(damaged.Serialise());
        ASSERT_TRUE(parsed) << parsed.Error();
        // Source and settings are the ones that were baked, so the key matches and the load gets
        // as far as the tile.
        const Result<void> load = mesh.Load(source, {}, *parsed);
        ASSERT_FALSE(load);
        EXPECT_NE(load.Error().find(c.problem), std::string::npos) << load.Error();
        EXPECT_EQ(mesh.TileCount(), tileCount);
    }
}

// A content folder of its own, where the surfaces look for their bake.
class NavMeshSurfaceBakeTest : public NavMeshBakeTest {
protected:
    // previous_ is filled before the body changes the current folder; taken any later, it would
    // hold the temporary one.
    NavMeshSurfaceBakeTest() : previous_(ContentFolder::Current()) {
        ContentFolder::SetCurrent(ContentFolder::Locate(folder_.Path()).Value());
        std::filesystem::create_directories(folder_.File("navmesh"));
    }
    ~NavMeshSurfaceBakeTest() override { ContentFolder::SetCurrent(previous_); }

    static constexpr const char* kBake = "navmesh/Street.navmesh";
    std::string BakePath() const { return folder_.File(kBake); }

    // A surface on the bake; what it logged is kept in `log`.
    NavMeshSurface& Surface() {
        // Cleared first, so Loaded() and Rebuilt() speak of this surface alone.
        log.Clear();
        SceneObject& object = ActiveScene().CreateObject("Navigation");
        // The surface loads or builds as it becomes active, so the object stays inactive until
        // bakeFile is set; otherwise the mesh would be made without it.
        object.SetActive(false);
        auto& surface = object.AddComponent<NavMeshSurface>();
        surface.bakeFile = kBake;
        object.SetActive(true);
        return surface;
    }
    // The frame lets the destroy finish before the next surface is made. The reference must not be
    // used afterwards.
    void Remove(NavMeshSurface& surface) {
        engine.Destroy(surface.Owner());
        Frames(1);
    }
    bool Loaded() const { return log.Contains(LogLevel::Info, "loaded from navmesh/Street"); }
    bool Rebuilt(const char* why) const {
        return log.Contains(LogLevel::Warning, why) &&
               log.Contains(LogLevel::Warning, "built from the scene instead");
    }

    TempFolder folder_;
    ContentFolder previous_;
    LogCapture log;
};

// One surface after another looks for the same file: first there is none, then a good bake, a
// stale one, a file that is no bake, and at last a setting that leaves bakes unread. The order
// matters, as each step works with the file and scene the steps before it left.
TEST_F(NavMeshSurfaceBakeTest, ASurfaceLoadsAMatchingBakeAndBuildsOverAnyOther) {
    StreetWithLink();
    NavMeshSurface* surface = &Surface();
    EXPECT_TRUE(Rebuilt("is missing"));
    ASSERT_TRUE(surface->Mesh().IsBuilt());
    const int tiles = surface->Mesh().TileCount();
    ASSERT_TRUE(surface->WriteBake(BakePath()));
    Remove(*surface);

    surface = &Surface();
    EXPECT_TRUE(Loaded());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_EQ(surface->Mesh().TileCount(), tiles);
    ASSERT_NE(surface->Crowd(), nullptr);
    Remove(*surface);

    // The sidewalk moved since the bake: the bake is stale, the mesh has the sidewalk where it
    // is now.
    SceneObject* sideWalk = engine.Find("SideWalk");
    ASSERT_NE(sideWalk, nullptr);
    sideWalk->GetTransform().SetPosition({0.0f, 0.0f, 8.5f});
    surface = &Surface();
    EXPECT_FALSE(Loaded());
    EXPECT_TRUE(Rebuilt("other geometry"));
    NavMeshHit hit;
    // Only the slab was moved and not the volume that marks its area, so the sample asks for all
    // areas.
    EXPECT_TRUE(
        surface->Mesh().SamplePosition({0.0f, kWalkTop, 8.5f}, 0.2f, NavAreas::kAllAreas, hit));
    Remove(*surface);

    ASSERT_TRUE(Files::WriteAtomic(BakePath(), "not a bake"));
    surface = &Surface();
    EXPECT_TRUE(Rebuilt("is no navigation bake"));
    EXPECT_TRUE(surface->Mesh().IsBuilt());
    Remove(*surface);

    // The baker's own engine always builds, so what it writes never comes from an older bake.
    sideWalk->GetTransform().SetPosition({0.0f, 0.0f, 3.5f});
    // The file still holds the text written above, and reading it would bring a warning. The
    // setting has to be added before the surface is made, as the surface chooses when it becomes
    // active.
    NavMeshBakeSettings build{.readBakes = false};
    engine.Systems().Add(build);
    surface = &Surface();
    EXPECT_FALSE(Loaded());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_TRUE(surface->Mesh().IsBuilt());
    Remove(*surface);
    // Taken out while `build`, a local of this test, still exists.
    engine.Systems().Remove<NavMeshBakeSettings>();
}

}  // namespace
}  // namespace engine::test
