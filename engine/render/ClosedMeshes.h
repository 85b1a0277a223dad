#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class Mesh;

// Which meshes are closed surfaces facing out: every edge, by vertex position, shared by exactly
// two triangles that run along it in opposite directions, and every connected shell enclosing a
// positive volume (its fronts face outward). Of such a mesh the front faces alone cover every
// pixel the whole mesh covers, and the nearest surface at each pixel is a front face, so passes
// that need only its coverage and nearest depth (the outline) may skip the back faces and draw
// the same pixels. Worked out once per mesh version. Renderer internals only.
class ClosedMeshes {
public:
    [[nodiscard]] bool IsClosed(const Mesh& mesh, std::uint64_t frame);
    // Forgets meshes not asked about during the last `frames` frames.
    void Evict(std::uint64_t frame, std::uint64_t frames);

    // Worked out afresh, without remembering.
    [[nodiscard]] static bool Closed(const Mesh& mesh);

private:
    struct Entry {
        std::uint64_t version = 0;
        bool closed = false;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, Entry> meshes_;
};

}  // namespace engine
