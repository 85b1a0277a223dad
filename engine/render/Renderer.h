#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/render/LightClusters.h"
#include "engine/render/LitShaders.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ViewCulling.h"

namespace engine {

class Camera;
class Canvas;
class ClosedMeshes;
class DevOverlay;
class GpuCache;
class LightTextures;
class SunShadow;
class InstanceBatcher;
class LitShaders;
class RenderTarget;
class ShaderProgram;
class UiRenderer;
class Window;
struct DrawItem;

// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;  // all of them, the interface's included
    int uiDrawCalls = 0;
    int triangles = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0;  // outside every camera's view
    int batches = 0;          // instanced world draws, each of renderers sharing mesh and material
    int localLights = 0;      // point and spot lights reaching into the cameras' views
    int shadowCasters = 0;    // renderers drawn into the sun's shadow picture
};

// The forward renderer. In each frame's present phase it draws every enabled camera by depth:
// clear (sky colour, solid colour or depth only), opaque meshes lit by the sun, the ambient
// colour, the point and spot lights that reach them (sorted into the view's clusters, so a pixel
// pays only for the few lights near it: LightClusters), the sun's shadow over the first tens of
// metres of the screen camera's view (SunShadow) and fog, then see-through meshes back to
// front, outlines and world-space canvases, and
// last the solid parts of the "FirstPerson" layer (arms, held tools) over all of it with the
// depth cleared and the camera's own first-person near plane (its see-through parts, such as a
// torch's beam, are drawn with the world's, so walls stop them). The world pass culls by the
// camera's view (ViewCulling), draws the opaque meshes nearest first and draws repeats of a mesh
// and material as one instanced draw (InstanceBatcher).
// Cameras with a target texture draw into it first, the others onto the screen; then the screen
// overlays on top, the developer overlay, and shows the frame. With a window it
// draws every frame; without one it draws only when a screenshot is waiting (headless runs),
// into an offscreen target at the Screen's size, starting its graphics from the graphics source
// the first time. F12 saves a screenshot into the data folder, named by the date and a number; no
// screenshot ever replaces another.
// Registers itself and its RenderSettings in engine.Systems(). Main thread only; the GL context
// must be current from InitGraphics until the renderer is destroyed.
class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the GL objects in the current context; false (logged) when that fails. Until it
    // succeeds nothing is drawn and screenshots fail.
    bool InitGraphics();
    [[nodiscard]] bool HasGraphics() const { return ready_; }
    // How to get graphics when none were started: headless runs make their offscreen context
    // only once something has to be drawn. `start` makes a context current and calls
    // InitGraphics; it is tried once.
    void SetGraphicsSource(std::function<bool()> start) { graphicsSource_ = std::move(start); }
    // True once graphics are up, starting them from the source if need be.
    bool EnsureGraphics();

    // Present every frame into this window (null: headless, draw only for screenshots).
    void SetWindow(Window* window) { window_ = window; }

    // Draws one whole frame into `framebuffer` (0: the window's) of `size` pixels.
    void Render(unsigned int framebuffer, const glm::ivec2& size);

    [[nodiscard]] RenderSettings& Settings() { return settings_; }
    [[nodiscard]] const RenderStats& Stats() const { return stats_; }
    [[nodiscard]] DevOverlay& Overlay() { return *overlay_; }

    enum class CaptureStatus { Unknown, Pending, Written, Failed };
    // Writes the next drawn frame as a PNG at `path` (a full path; callers choose it inside the
    // data folder), or, when a file or a waiting picture has that path, at the first free
    // numbered path beside it (see Screenshot::FreePath). Returns the path written to.
    std::string RequestScreenshot(const std::string& path);
    // The latest picture asked for at `path`.
    [[nodiscard]] CaptureStatus ScreenshotStatus(const std::string& path) const;

private:
    void Present();
    void DrawCamera(const Camera& camera, const glm::ivec2& size,
                    const std::vector<Canvas*>& worldCanvases);
    // With the lit shaders' view set; `merge` batches repeats (opaque draws only).
    void DrawMeshes(const std::vector<DrawItem>& draws, bool merge);
    // The "FirstPerson" layer's solid renderers (the view's own list), after the rest of the
    // camera's picture, with the world's shading but the first-person near plane.
    void DrawFirstPerson(const Camera& camera, float aspect, LitShaders::View shading);
    void DrawOutlines(const Camera& camera, const glm::mat4& viewProjection,
                      const glm::ivec2& viewport);
    void FinishCaptures(unsigned int framebuffer, const glm::ivec2& size);
    // The part of the framebuffer `camera` draws into, in pixels: its corner and its size.
    struct PixelRect {
        glm::ivec2 low{0};
        glm::ivec2 extent{0};
    };
    [[nodiscard]] static PixelRect ViewportOf(const Camera& camera, const glm::ivec2& size);
    // Draws the sun's shadow picture for the first camera that draws onto the screen, when the
    // sun shines; that camera's shading then uses it.
    void RenderSunShadow(const std::vector<Camera*>& cameras, const glm::ivec2& size);
    // Sorts the frame's point and spot lights into the camera's clusters and uploads them; the
    // shading then lights with them when any reaches the view.
    void ClusterLights(const Camera& camera, const glm::mat4& projection, const glm::ivec2& low,
                       const glm::ivec2& extent, LitShaders::View& shading);

    Engine& engine_;
    RenderSettings settings_;
    Window* window_ = nullptr;
    Engine::HookId presentHook_ = 0;
    bool ready_ = false;
    std::function<bool()> graphicsSource_;
    std::uint64_t frame_ = 0;
    RenderStats stats_;
    std::unique_ptr<GpuCache> cache_;
    std::unique_ptr<LitShaders> lit_;
    std::unique_ptr<ShaderProgram> flat_;
    std::unique_ptr<InstanceBatcher> batcher_;
    std::unique_ptr<ClosedMeshes> closedMeshes_;
    unsigned int instanceBuffer_ = 0;
    // The frame's point and spot lights, and the clusters of the camera being drawn.
    std::vector<ClusterLight> frameLights_;
    LightClusters clusters_;
    std::unique_ptr<LightTextures> lightTextures_;
    bool lightTexturesReady_ = false;
    // The sun's shadow of this frame, for `shadowCamera_` only (none: no shadow this frame).
    std::unique_ptr<SunShadow> sunShadow_;
    bool sunShadowReady_ = false;
    const Camera* shadowCamera_ = nullptr;
    glm::mat4 shadowMatrix_{1.0f};
    float shadowTexel_ = 0.0f;
    ViewCulling::View shadowCasters_;
    ViewCulling::View view_;  // the camera being drawn
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<DevOverlay> overlay_;
    std::unique_ptr<RenderTarget> offscreen_;
    // By the path asked for: where the picture goes and how far it got.
    struct Capture {
        std::string file;
        CaptureStatus status = CaptureStatus::Unknown;
    };
    // Whether a file or a waiting picture has this path.
    [[nodiscard]] bool PathTaken(const std::string& path) const;
    std::vector<std::string> pendingCaptures_;  // paths asked for
    std::map<std::string, Capture> captures_;
};

}  // namespace engine
