#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/vec2.hpp>

namespace engine {

class Mesh;
class RenderTarget;
class RenderTexture;
class Texture;

// The GL copies of meshes and textures, and the framebuffers behind render textures, made on
// first use and remade when their version
// changes; copies unused for a while are freed. Needs the GL context current for its whole
// life. Renderer internals only.
class GpuCache {
public:
    struct MeshBuffers {
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        int indexCount = 0;
    };

    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // Null for a mesh that cannot be drawn (logged once per version) or has no triangles.
    const MeshBuffers* Get(const Mesh& mesh, std::uint64_t frame);
    // The GL texture name.
    unsigned int Get(const Texture& texture, std::uint64_t frame);
    // The framebuffer, with a sampleable colour texture, that holds that render texture's
    // picture; remade when its size changes. Null when the driver refuses it (logged once per
    // size).
    const RenderTarget* Get(const RenderTexture& texture, std::uint64_t frame);
    // Frees the copies not used during the last `frames` frames.
    void Evict(std::uint64_t frame, std::uint64_t frames);
    void Clear();

private:
    struct MeshEntry {
        MeshBuffers buffers;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        bool drawable = false;
    };
    struct TextureEntry {
        unsigned int name = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    struct TargetEntry {
        std::unique_ptr<RenderTarget> target;
        glm::ivec2 size{0};
        std::uint64_t lastUsed = 0;
    };
    static void Free(MeshEntry& entry);

    std::unordered_map<std::uint64_t, MeshEntry> meshes_;
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
    std::unordered_map<std::uint64_t, TargetEntry> targets_;
};

}  // namespace engine
