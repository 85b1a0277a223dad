#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiBatch.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class GpuCache;
class Image;
class ParticleBurst;
class Text;
class Transform;

// Draws the interface trees: screen overlays over the whole frame, world-space canvases inside
// a camera's view. Widgets draw in hierarchy order (parents under children, siblings in order),
// faded by their transparency groups and clipped by rectangle masks. Sprites are looked up by
// name in the engine's SpriteAtlas; an image with a render texture shows the camera's picture.
// Needs the GL context current. Renderer internals only.
class UiRenderer {
public:
    bool Init() { return batch_.Init(); }

    // `target` is the framebuffer size in pixels; overlays are laid out on the engine's Screen
    // and stretched onto it.
    void DrawOverlays(Engine& engine, const glm::ivec2& target, GpuCache& cache,
                      std::uint64_t frame);
    void DrawWorldCanvases(Engine& engine, const std::vector<Canvas*>& canvases,
                           const Camera& camera, const glm::mat4& viewProjection,
                           float viewportHeight, GpuCache& cache, std::uint64_t frame);
    // The active, enabled root canvases placed in the world.
    [[nodiscard]] static std::vector<Canvas*> WorldCanvases(Engine& engine);

    [[nodiscard]] int DrawCalls() const { return batch_.DrawCalls(); }
    void ResetStats() { batch_.ResetStats(); }

private:
    struct Pass {
        Engine* engine = nullptr;
        GpuCache* cache = nullptr;
        std::uint64_t frame = 0;
        bool clips = false;
        glm::vec2 screenToTarget{1.0f};
        // Screen pixels per world unit at a point, for baking text at the size it shows.
        const Camera* camera = nullptr;
        float viewportHeight = 0.0f;
    };

    void DrawTree(const Transform& transform, const Pass& pass, const std::optional<UiRect>& clip);
    void DrawImage(const Image& image, const Pass& pass);
    void DrawText(const Text& text, const Pass& pass);
    void DrawParticles(const ParticleBurst& burst, const Pass& pass);
    [[nodiscard]] float PixelScale(const Transform& transform, const Pass& pass) const;
    // Null texture and full uv for an empty name; a name the atlas lacks is logged once.
    struct SpriteView {
        const Texture* texture = nullptr;
        glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
        glm::vec2 size{0.0f};
    };
    [[nodiscard]] SpriteView ResolveSprite(Engine& engine, const std::string& name);
    void ApplyClip(const std::optional<UiRect>& clip, const Pass& pass);

    UiBatch batch_;
    std::set<std::string, std::less<>> missingSprites_;
};

}  // namespace engine
