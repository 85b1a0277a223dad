#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

// A navigation mesh's built tiles as a file, keyed by what they were built from, so a scene can
// load them instead of building them again (NavMesh::Load). The game ships one per scene that
// names it (tools/nav_baker makes them at build time); a file that is not exactly what it says
// is refused whole, never used in part.
//
// The file, in the machine's own byte order (another order reads as a wrong mark):
//   "PRWLNAVB", format version (u32), Detour's tile version (u32), key (u64), tile count (u32),
//   checksum of everything after the header (u64);
//   per tile: x (i32), z (i32), size (u32), Detour's tile data, zeros up to a multiple of four.
class NavMeshBake {
public:
    // Raise when the layout above or the way NavMesh builds a tile changes: older bakes are
    // then refused, and built again, instead of loading tiles the code would no longer make.
    static constexpr std::uint32_t kFormatVersion = 1;
    // Far above any world the game has; a larger file is refused unread.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    struct Tile {
        int x = 0;
        int z = 0;
        std::vector<std::uint8_t> data;  // one tile as Detour lays it out
    };

    // Every input of a build, hashed: the geometry, the volumes and links in their order, and
    // the settings. Any change to them gives another key.
    [[nodiscard]] static std::uint64_t KeyOf(const NavMeshSource& source,
                                             const NavMeshBuildSettings& settings);

    // Why `data` is not a whole Detour tile that keeps every count, index and offset inside
    // itself, or empty. Detour trusts a tile it is given; NavMesh::Load asks this first.
    [[nodiscard]] static std::string TileProblem(const std::vector<std::uint8_t>& data);

    // The bake in `bytes`, checked whole: mark, versions, checksum, each tile's place and size,
    // nothing left over. A failure says what is wrong.
    [[nodiscard]] static Result<NavMeshBake> Parse(std::string_view bytes);
    // The file at `path`, read as a regular file of at most kMaxFileBytes, then parsed.
    [[nodiscard]] static Result<NavMeshBake> ReadFile(const std::string& path);

    // The file's bytes.
    [[nodiscard]] std::string Serialise() const;
    // Written atomically: a reader sees the old file or the new one.
    [[nodiscard]] Result<void> WriteFile(const std::string& path) const;

    std::uint64_t key = 0;
    std::vector<Tile> tiles;  // in the order they are added to a mesh
};

}  // namespace engine
