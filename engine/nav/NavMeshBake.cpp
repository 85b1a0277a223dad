/*
 * Turns a navigation bake into bytes and back, and computes the key that ties it to its input.
 * Serialise lays out a fixed header and then one padded record per tile, and Parse reads the same
 * fields in the same order, so the two must change together. Both use Checksum over the bytes
 * after the header. Parse checks how the records are framed but does not look inside a tile's
 * data; TileProblem does that, on the layout Detour uses. KeyOf hashes settings and source with
 * the same Hasher that makes the checksum.
 */
#include "engine/nav/NavMeshBake.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <set>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>

#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::array<char, 8> kMark{'P', 'R', 'W', 'L', 'N', 'A', 'V', 'B'};
// In order: mark, format version, Detour version, key, tile count, checksum, 36 bytes in all.
// Serialise appends kFormatVersion with its own type, so that type has to stay four bytes wide.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 8 + 4 + 8;
// The most tiles one mesh may have (NavMesh refuses to build more).
constexpr std::uint32_t kMaxTiles = 1u << 14;

// Word-wise FNV-1a: each step is a bijection of the running value, so two inputs of one length
// that differ in a single word never share a hash. Good for telling changed inputs and damaged
// files apart; not meant to stand against someone forging one.
class Hasher {
public:
    // Twelve bytes mix as one full word, then a tail word holding the last four bytes with the
    // number 4 in its top byte. The tail is mixed even when nothing is left over, so empty data
    // still advances the hash, and its pointer is not read.
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, 8);
            Mix(word);
        }
        std::uint64_t tail = 0;
        if (size > i) std::memcpy(&tail, bytes + i, size - i);
        Mix(tail ^ (static_cast<std::uint64_t>(size - i) << 56));
        length_ += size;
    }
    // The assertion turns away types with padding, whose stray bytes would make equal values hash
    // differently, and floats, which go through the overload below.
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> &&
                      std::has_unique_object_representations_v<T>);
        Add(&value, sizeof(T));
    }
    // Hashes the bit pattern, so 0.0 and -0.0 count as different values.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(const glm::vec3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    [[nodiscard]] std::uint64_t Value() const { return hash_ ^ length_; }

private:
    void Mix(std::uint64_t word) {
        hash_ ^= word;
        hash_ *= 0x100000001b3ull;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
    std::uint64_t length_ = 0;
};

// Reads the fixed-size fields of the file in order; false once it runs past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    template <class T>
    bool Read(T& value) {
        // Since at_ never passes the end, this subtraction cannot wrap, whereas at_ + size could
        // for a large size taken from the file.
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool Take(std::size_t size, std::string_view& taken) {
        if (bytes_.size() - at_ < size) return false;
        // A view into the caller's bytes, not a copy, so it lasts no longer than they do.
        taken = bytes_.substr(at_, size);
        at_ += size;
        return true;
    }
    [[nodiscard]] std::size_t Left() const { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Writes the value's bytes as they lie in memory, which is also how Reader takes them back.
template <class T>
void Append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
std::size_t Padded(std::size_t size) {
    return (size + 3u) & ~std::size_t{3};
}

// Where each part of a tile starts, as Detour lays a tile out (dtCreateNavMeshData writes it,
// dtNavMesh::addTile reads it back by these same sums).
struct TileLayout {
    std::size_t verts = 0, polys = 0, links = 0, detailMeshes = 0, detailVerts = 0, detailTris = 0,
                bvTree = 0, offMeshCons = 0, end = 0;
};

template <class T>
std::size_t Part(int count) {
    return static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(T)) * count));
}

// The counts must already be known to be small enough not to overflow (CheckTile bounds them).
TileLayout LayoutOf(const dtMeshHeader& header) {
    TileLayout at;
    at.verts = Part<dtMeshHeader>(1);
    at.polys = at.verts + Part<float>(header.vertCount * 3);
    at.links = at.polys + Part<dtPoly>(header.polyCount);
    at.detailMeshes = at.links + Part<dtLink>(header.maxLinkCount);
    at.detailVerts = at.detailMeshes + Part<dtPolyDetail>(header.detailMeshCount);
    at.detailTris = at.detailVerts + Part<float>(header.detailVertCount * 3);
    at.bvTree = at.detailTris + Part<unsigned char>(header.detailTriCount * 4);
    at.offMeshCons = at.bvTree + Part<dtBVNode>(header.bvNodeCount);
    at.end = at.offMeshCons + Part<dtOffMeshConnection>(header.offMeshConCount);
    return at;
}

// Copies the element out because the byte vector holds no real T objects to point at. It does no
// bounds check: the caller must have matched the layout to the data's size and kept the index
// within its count.
template <class T>
T At(const std::vector<std::uint8_t>& data, std::size_t offset, int index) {
    T value;
    std::memcpy(&value, data.data() + offset + sizeof(T) * static_cast<std::size_t>(index),
                sizeof(T));
    return value;
}

std::uint64_t Checksum(std::string_view bytes) {
    Hasher hasher;
    hasher.Add(bytes.data(), bytes.size());
    return hasher.Value();
}

}  // namespace

std::uint64_t NavMeshBake::KeyOf(const NavMeshSource& source,
                                 const NavMeshBuildSettings& settings) {
    // A field added to any of these must join the key.
    static_assert(sizeof(NavMeshBuildSettings) == 13 * 4);
    // Centre and half extents take three words each, the rotation four and the area one.
    static_assert(sizeof(NavAreaVolume) == 11 * 4);
    static_assert(sizeof(NavLink) == 9 * 4);
    // The order of the calls below is part of the key: moving one changes the key of unchanged
    // input, and bakes already written no longer match.
    Hasher hasher;
    hasher.Add(kFormatVersion);
    hasher.Add(DT_NAVMESH_VERSION);
    for (const float value :
         {settings.cellSize, settings.cellHeight, settings.agentRadius, settings.agentHeight,
          settings.agentMaxClimb, settings.agentMaxSlope, settings.minRegionArea,
          settings.mergeRegionArea, settings.maxEdgeLength, settings.maxSimplificationError,
          settings.detailSampleDistance, settings.detailSampleMaxError}) {
        hasher.Add(value);
    }
    hasher.Add(settings.tileSize);
    // Each list's length goes in before its contents, so elements cannot pass from the end of one
    // list to the start of the next and leave the same run of values.
    hasher.Add(source.vertices.size());
    hasher.Add(source.vertices.data(), source.vertices.size() * sizeof(glm::vec3));
    hasher.Add(source.indices.size());
    hasher.Add(source.indices.data(), source.indices.size() * sizeof(std::uint32_t));
    hasher.Add(source.volumes.size());
    // Hashed field by field, as are the links below, so that padding inside the structs cannot
    // reach the key.
    for (const NavAreaVolume& volume : source.volumes) {
        hasher.Add(volume.centre);
        hasher.Add(volume.halfExtents);
        for (int i = 0; i < 4; ++i) hasher.Add(volume.rotation[i]);
        hasher.Add(volume.area);
    }
    hasher.Add(source.links.size());
    for (const NavLink& link : source.links) {
        hasher.Add(link.start);
        hasher.Add(link.end);
        hasher.Add(link.radius);
        hasher.Add(static_cast<std::uint32_t>(link.biDirectional));
        hasher.Add(link.area);
    }
    return hasher.Value();
}

// Every count, index and offset that Detour follows when it adds the tile and answers queries on
// it; the numbers in it (positions, flags, areas) are Detour's to judge.
std::string NavMeshBake::TileProblem(const std::vector<std::uint8_t>& data) {
    if (data.size() < sizeof(dtMeshHeader)) return "is shorter than a tile's header";
    dtMeshHeader header;
    std::memcpy(&header, data.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        return "is no tile of this Detour version";
    }
    // No count can make the layout's sums overflow: each part then stays below the tile's size.
    constexpr int kMaxCount = 1 << 20;
    for (const int count : {header.polyCount, header.vertCount, header.maxLinkCount,
                            header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                            header.bvNodeCount, header.offMeshConCount, header.offMeshBase}) {
        if (count < 0 || count > kMaxCount) return "has a count out of range";
    }
    if (header.layer != 0) return "lies on another layer";
    // From here on, an index below its part's count is sure to lie inside the data.
    if (LayoutOf(header).end != data.size()) return "is not as long as its counts say";
    // The ground polygons first, each with its detail mesh, then one per off-mesh connection.
    if (header.polyCount == 0 || header.maxLinkCount == 0 ||
        header.detailMeshCount != header.offMeshBase ||
        header.offMeshBase + header.offMeshConCount != header.polyCount) {
        // For example, 40 ground polygons and 2 connections need offMeshBase 40, detailMeshCount
        // 40 and polyCount 42.
        return "has its polygons, links or detail meshes miscounted";
    }
    const TileLayout at = LayoutOf(header);
    for (int p = 0; p < header.polyCount; ++p) {
        const auto poly = At<dtPoly>(data, at.polys, p);
        const bool offMesh = p >= header.offMeshBase;
        const int type = offMesh ? DT_POLYTYPE_OFFMESH_CONNECTION : DT_POLYTYPE_GROUND;
        // This also bounds the loop over the corners below, as verts and neis have room for
        // DT_VERTS_PER_POLYGON entries.
        const bool corners = offMesh
                                 ? poly.vertCount == 2
                                 : poly.vertCount >= 3 && poly.vertCount <= DT_VERTS_PER_POLYGON;
        if (poly.getType() != type || !corners) {
            return fmt::format("has a malformed polygon {}", p);
        }
        for (int v = 0; v < poly.vertCount; ++v) {
            // Zero means no neighbour, and DT_EXT_LINK marks an edge on the tile's border. Any
            // other value is a polygon's index plus one, which is why a value equal to polyCount
            // is still allowed: it names the last polygon.
            const unsigned short nei = poly.neis[v];
            if (poly.verts[v] >= header.vertCount ||
                (!(nei & DT_EXT_LINK) && nei != 0 && nei > header.polyCount)) {
                return fmt::format("has polygon {} pointing outside the tile", p);
            }
        }
        // Off-mesh polygons have no detail mesh, so reading one at p would run past the detail
        // meshes. The sums after this are 64-bit because a base near the top of 32 bits plus a
        // count would wrap round to a small number and pass.
        if (offMesh) continue;
        const auto detail = At<dtPolyDetail>(data, at.detailMeshes, p);
        if (std::uint64_t{detail.vertBase} + detail.vertCount >
                static_cast<std::uint64_t>(header.detailVertCount) ||
            std::uint64_t{detail.triBase} + detail.triCount >
                static_cast<std::uint64_t>(header.detailTriCount)) {
            return fmt::format("has the detail of polygon {} outside the tile", p);
        }
        for (unsigned t = 0; t < detail.triCount; ++t) {
            for (int corner = 0; corner < 3; ++corner) {
                // A detail triangle takes four bytes, of which the first three are corners. Those
                // below poly.vertCount name the polygon's own corners and the rest its detail
                // vertices: with 4 corners and 2 detail vertices, 5 is the last valid index.
                const auto index = At<unsigned char>(
                    data, at.detailTris, static_cast<int>((detail.triBase + t) * 4) + corner);
                if (index >= poly.vertCount + detail.vertCount) {
                    return fmt::format("has the detail of polygon {} outside the tile", p);
                }
            }
        }
    }
    for (int n = 0; n < header.bvNodeCount; ++n) {
        // A negative i is the distance to skip: node 4 with i = -3 goes on at node 7. In a tree of
        // 7 nodes that is just past the end, which finishes the walk and so is allowed.
        const int i = At<dtBVNode>(data, at.bvTree, n).i;
        // A leaf names a ground polygon; any other node skips ahead over its subtree.
        const bool inside = i >= 0 ? i < header.offMeshBase
                                   : std::int64_t{n} - i <= std::int64_t{header.bvNodeCount};
        if (!inside) return fmt::format("has search-tree node {} pointing outside the tile", n);
    }
    for (int c = 0; c < header.offMeshConCount; ++c) {
        const auto connection = At<dtOffMeshConnection>(data, at.offMeshCons, c);
        // Written as a negated comparison so that a NaN radius is refused along with a negative
        // one.
        if (connection.poly != header.offMeshBase + c || !(connection.rad >= 0.0f)) {
            return fmt::format("has a malformed off-mesh connection {}", c);
        }
    }
    return {};
}

// Fails with the rest of a sentence whose subject is the file; ReadFile puts the path to it.
Result<NavMeshBake> NavMeshBake::Parse(std::string_view bytes) {
    using Failed = Result<NavMeshBake>;
    if (bytes.size() > kMaxFileBytes) return Failed::Fail("is larger than a bake may be");
    // Limited to the header, so a short file fails in one of the reads below. Once they have all
    // succeeded, the bytes reach at least to kHeaderBytes, and taking the body from there cannot
    // go out of range.
    Reader header(bytes.substr(0, std::min(bytes.size(), kHeaderBytes)));
    std::array<char, 8> mark{};
    std::uint32_t version = 0;
    std::uint32_t detourVersion = 0;
    NavMeshBake bake;
    std::uint32_t tileCount = 0;
    std::uint64_t checksum = 0;
    if (!header.Read(mark) || mark != kMark) return Failed::Fail("is no navigation bake");
    // Checked before the remaining fields, since another version may lay those out differently.
    if (!header.Read(version) || version != kFormatVersion || !header.Read(detourVersion) ||
        detourVersion != static_cast<std::uint32_t>(DT_NAVMESH_VERSION)) {
        return Failed::Fail("was made by another version of the game");
    }
    if (!header.Read(bake.key) || !header.Read(tileCount) || !header.Read(checksum)) {
        return Failed::Fail("is cut short");
    }
    const std::string_view body = bytes.substr(kHeaderBytes);
    if (Checksum(body) != checksum) return Failed::Fail("is damaged (its checksum differs)");
    // Must come before the reserve below, which would otherwise allocate whatever number the
    // header holds.
    if (tileCount > kMaxTiles) return Failed::Fail("has more tiles than a mesh may have");

    Reader reader(body);
    std::set<std::pair<int, int>> seen;
    bake.tiles.reserve(tileCount);
    for (std::uint32_t i = 0; i < tileCount; ++i) {
        Tile tile;
        std::uint32_t size = 0;
        std::string_view data;
        std::string_view padding;
        if (!reader.Read(tile.x) || !reader.Read(tile.z) || !reader.Read(size) ||
            !reader.Take(size, data) || !reader.Take(Padded(size) - size, padding)) {
            return Failed::Fail("is cut short");
        }
        // Serialise pads with zeros, so anything else here was not written by it.
        if (padding.find_first_not_of('\0') != std::string_view::npos) {
            return Failed::Fail(
                fmt::format("has stray bytes after the tile ({}, {})", tile.x, tile.z));
        }
        tile.data.assign(data.begin(), data.end());
        // A tile is known by its x and z alone, so a second one at the same place would be
        // ambiguous.
        if (!seen.emplace(tile.x, tile.z).second) {
            return Failed::Fail(fmt::format("has the tile ({}, {}) twice", tile.x, tile.z));
        }
        bake.tiles.push_back(std::move(tile));
    }
    // Together with the cut-short check in the loop, this ties the header's tile count to what the
    // body really holds.
    if (reader.Left() != 0) return Failed::Fail("goes on past its last tile");
    return bake;
}

Result<NavMeshBake> NavMeshBake::ReadFile(const std::string& path) {
    const Result<std::string> bytes = Files::ReadRegular(path, kMaxFileBytes);
    if (!bytes) return Result<NavMeshBake>::Fail(bytes.Error());
    Result<NavMeshBake> bake = Parse(*bytes);
    if (!bake) return Result<NavMeshBake>::Fail(ErrorAt(path, "", bake.Error()));
    return bake;
}

std::string NavMeshBake::Serialise() const {
    // Built before the header, which has to carry its checksum.
    std::string body;
    for (const Tile& tile : tiles) {
        Append(body, tile.x);
        Append(body, tile.z);
        Append(body, static_cast<std::uint32_t>(tile.data.size()));
        body.append(reinterpret_cast<const char*>(tile.data.data()), tile.data.size());
        body.append(Padded(tile.data.size()) - tile.data.size(), '\0');
    }
    std::string file;
    file.reserve(kHeaderBytes + body.size());
    Append(file, kMark);
    Append(file, kFormatVersion);
    Append(file, static_cast<std::uint32_t>(DT_NAVMESH_VERSION));
    Append(file, key);
    Append(file, static_cast<std::uint32_t>(tiles.size()));
    Append(file, Checksum(body));
    return file + body;
}

Result<void> NavMeshBake::WriteFile(const std::string& path) const {
    if (!Files::WriteAtomic(path, Serialise())) {
        return Result<void>::Fail("The navigation bake " + path + " could not be written");
    }
    return {};
}

}  // namespace engine
