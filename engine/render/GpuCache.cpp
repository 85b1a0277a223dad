/*
 * Uploads meshes and textures to GL on demand and keeps the results by object id, along with
 * framebuffers for render textures. Each Get stamps its entry with the current frame and redoes
 * the work only when the version, or a render texture's size, differs from the one stored. Evict
 * uses those stamps to drop what has gone unused, and Clear drops everything. Callers should ask
 * again each frame rather than hold on to a result, since eviction frees it.
 */
#include "engine/render/GpuCache.h"

#include <vector>

#include <epoxy/gl.h>

#include "engine/camera/RenderTexture.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Interleaved: position 3, normal 3, colour 4, uv 2.
constexpr int kFloatsPerVertex = 12;

}  // namespace

GpuCache::~GpuCache() {
    Clear();
}

void GpuCache::Free(MeshEntry& entry) {
    if (entry.buffers.vertexArray) glDeleteVertexArrays(1, &entry.buffers.vertexArray);
    if (entry.buffers.vertexBuffer) glDeleteBuffers(1, &entry.buffers.vertexBuffer);
    if (entry.buffers.indexBuffer) glDeleteBuffers(1, &entry.buffers.indexBuffer);
    // Zeroed names mean no buffers exist, which is what Get tests before generating them.
    entry.buffers = {};
}

const GpuCache::MeshBuffers* GpuCache::Get(const Mesh& mesh, std::uint64_t frame) {
    MeshEntry& entry = meshes_[mesh.Id()];
    entry.lastUsed = frame;
    if (entry.version == mesh.Version()) return entry.drawable ? &entry.buffers : nullptr;
    // Stored before the checks below, so a mesh that fails them is examined and logged once, and
    // later calls return null straight away until its version changes.
    entry.version = mesh.Version();
    entry.drawable = false;
    if (const std::string problem = mesh.Problem(); !problem.empty()) {
        Log::Error("Renderer: mesh {} cannot be drawn: {}", mesh.Id(), problem);
        return nullptr;
    }
    if (mesh.Triangles().empty()) return nullptr;

    const auto& vertices = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& colors = mesh.Colors();
    const auto& uvs = mesh.Uvs();
    std::vector<float> data;
    data.reserve(vertices.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Normals, colours and uvs may be shorter than the vertices or missing: the gaps are
        // filled with an upward normal, white and a zero uv, so the vertex layout is the same for
        // every mesh.
        const glm::vec3 n = i < normals.size() ? normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec4 c = i < colors.size() ? colors[i] : glm::vec4(1.0f);
        const glm::vec2 t = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
        data.insert(data.end(), {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, c.r,
                                 c.g, c.b, c.a, t.x, t.y});
    }
    MeshBuffers& buffers = entry.buffers;
    // The names outlive a version change; only the contents of the buffers are replaced.
    if (!buffers.vertexArray) {
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenBuffers(1, &buffers.vertexBuffer);
        glGenBuffers(1, &buffers.indexBuffer);
    }
    // Bound first because the vertex array records the index buffer binding and the attribute
    // pointers set below.
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(std::uint32_t)),
                 mesh.Triangles().data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 4, 2};
    std::size_t offset = 0;
    // Attributes 0 to 3 start at floats 0, 3, 6 and 10, that is bytes 0, 12, 24 and 40 of a
    // 48-byte vertex. The sizes must add up to kFloatsPerVertex and follow the order in which the
    // data was filled.
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    // Unbound so that a later index buffer binding does not change this vertex array.
    glBindVertexArray(0);
    buffers.indexCount = static_cast<int>(mesh.Triangles().size());
    entry.drawable = true;
    return &buffers;
}

unsigned int GpuCache::Get(const Texture& texture, std::uint64_t frame) {
    TextureEntry& entry = textures_[texture.Id()];
    entry.lastUsed = frame;
    if (entry.name && entry.version == texture.Version()) return entry.name;
    if (!entry.name) glGenTextures(1, &entry.name);
    entry.version = texture.Version();
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // Rows are read as tightly packed. Under an alignment of 8, a row 3 pixels wide would be taken
    // as 16 bytes instead of 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.Pixels().data());
    const GLint filter = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // No mipmaps are uploaded, and GL's default minifying filter needs them, so this must be set
    // for the texture to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return entry.name;
}

const RenderTarget* GpuCache::Get(const RenderTexture& texture, std::uint64_t frame) {
    TargetEntry& entry = targets_[texture.Id()];
    entry.lastUsed = frame;
    if (!entry.target) entry.target = std::make_unique<RenderTarget>();
    // A refused size is not asked for again every frame.
    if (entry.size != texture.Size()) {
        // The size asked for is stored whether or not creation succeeds; Valid then decides what
        // the caller gets.
        entry.size = texture.Size();
        entry.target->Create(entry.size.x, entry.size.y, true);
    }
    return entry.target->Valid() ? entry.target.get() : nullptr;
}

void GpuCache::Evict(std::uint64_t frame, std::uint64_t frames) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // With a limit of 60, an entry last used at frame 100 stays at frame 160 and goes at 161.
        // The subtraction is unsigned, so the frame passed in must not be behind any stamp, or the
        // difference wraps to a huge number.
        if (frame - it->second.lastUsed > frames) {
            Free(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame - it->second.lastUsed > frames) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // These entries own their targets through a unique pointer, so erasing one destroys its target
    // too.
    std::erase_if(targets_,
                  [&](const auto& each) { return frame - each.second.lastUsed > frames; });
}

void GpuCache::Clear() {
    // GL objects are deleted before the maps are emptied, since the maps hold the only record of
    // their names. The cache can be used again afterwards and uploads afresh.
    for (auto& [id, entry] : meshes_) Free(entry);
    for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.name);
    meshes_.clear();
    textures_.clear();
    targets_.clear();
}

}  // namespace engine
