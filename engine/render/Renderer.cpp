/*
 * Draws a frame in the engine's Present phase, to the window or, without one, to an offscreen
 * target when a screenshot is waiting. Render draws the sun's shadow first, then the cameras with
 * a target texture, then those on the screen, and the interface overlays last. Within a camera the
 * order is opaque, transparent, outlines, world canvases, first person, and the later passes rely
 * on the depth and GL state left before them. Shadow and mesh passes share one batcher and one
 * instance buffer, refilled for each pass. Drawing needs InitGraphics to have succeeded, and
 * frame_ stamps the cache lookups for eviction.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRoster.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/ClosedMeshes.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/DrawItem.h"
#include "engine/render/GpuCache.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/Light.h"
#include "engine/render/LightTextures.h"
#include "engine/render/LitShaders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SunShadow.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/ViewCulling.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// How many shifted copies draw an outline's rim, one instance each.
constexpr int kOutlineDirections = 8;

// Positions only, pushed sideways in clip space by the instance's offset (outlines).
constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
uniform vec2 uOffsets[8];
void main() {
    vec4 clip = uModelViewProjection * vec4(aPosition, 1.0);
    clip.xy += uOffsets[gl_InstanceID] * clip.w;
    gl_Position = clip;
}
)";

// One flat colour for every pixel. The stencil marking pass of DrawOutlines uses it too, with
// colour writes masked off, so uColor only matters for the rim.
constexpr const char* kFlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

// Frames a cached GL copy may go unused before it is freed.
constexpr std::uint64_t kEvictAfterFrames = 600;

// Gives the numbers LitShaders::View::fogMode expects, which are not the enum's own values: 0 is
// kept for fog switched off, so the modes start at 1. The last return covers a value outside the
// enum.
int FogModeValue(const RenderSettings& settings) {
    if (!settings.fog) return 0;
    switch (settings.fogMode) {
        case FogMode::Linear:
            return 1;
        case FogMode::Exponential:
            return 2;
        case FogMode::ExponentialSquared:
            return 3;
    }
    return 0;
}

// The instance attributes of the lit shaders: the model matrix at 4 to 7, the normal matrix
// at 8 to 10, read from `buffer` from instance `first` on.
constexpr GLuint kModelAttribute = 4;
// An attribute holds at most four floats, so a matrix takes one location per column: the model
// matrix fills 4 + 4 columns up to 7 and the normal matrix starts right after it.
constexpr GLuint kNormalAttribute = 8;

// The mesh's vertex array must be bound before this, since the pointers and enable flags are
// stored in it. `first` is turned into a byte offset because OpenGL 3.3 has no draw call that
// takes a base instance.
void BindInstances(GLuint buffer, int first) {
    constexpr GLsizei stride = InstanceBatcher::kFloatsPerInstance * sizeof(float);
    const std::size_t base = static_cast<std::size_t>(first) * stride;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelAttribute + column);
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
        glVertexAttribDivisor(kModelAttribute + column, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(kNormalAttribute + column);
        // The normal matrix follows the 16 floats of the model matrix as three tightly packed
        // columns: its last column starts at float 16 + 2 * 3 = 22, byte 88 of the instance.
        glVertexAttribPointer(
            kNormalAttribute + column, 3, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + (16 + column * 3) * sizeof(float)));
        // A divisor of 1 moves the attribute on once per instance and not once per vertex.
        glVertexAttribDivisor(kNormalAttribute + column, 1);
    }
}

// The mesh's vertex array goes back to plain draws (outlines read it too).
void UnbindInstances() {
    // Covers locations 4 to 10. The flags belong to the bound vertex array, so this has to run
    // before another mesh's array is bound.
    for (GLuint attribute = kModelAttribute; attribute < kNormalAttribute + 3; ++attribute)
        glDisableVertexAttribArray(attribute);
}

}  // namespace

// Only creates the parts; their Init calls wait for InitGraphics. The frame hook captures `this`,
// so the renderer must stay at its address until the destructor removes the hook.
Renderer::Renderer(Engine& engine)
    : engine_(engine),
      cache_(std::make_unique<GpuCache>()),
      lit_(std::make_unique<LitShaders>()),
      flat_(std::make_unique<ShaderProgram>()),
      batcher_(std::make_unique<InstanceBatcher>()),
      closedMeshes_(std::make_unique<ClosedMeshes>()),
      lightTextures_(std::make_unique<LightTextures>()),
      sunShadow_(std::make_unique<SunShadow>()),
      ui_(std::make_unique<UiRenderer>()),
      overlay_(std::make_unique<DevOverlay>()),
      offscreen_(std::make_unique<RenderTarget>()) {
    engine_.Systems().Add(*this);
    engine_.Systems().Add(settings_);
    presentHook_ = engine_.AddFrameHook(FramePhase::Present, [this] { Present(); });
}

// The instance buffer is nonzero only after InitGraphics succeeded, and deleting it needs that
// context still current. The systems are removed only if they are still this renderer's own, so
// one registered by someone else stays in place.
Renderer::~Renderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    engine_.RemoveFrameHook(presentHook_);
    if (engine_.Systems().Get<Renderer>() == this) engine_.Systems().Remove<Renderer>();
    if (engine_.Systems().Get<RenderSettings>() == &settings_)
        engine_.Systems().Remove<RenderSettings>();
}

// Needs a current GL context. Calling it again after success does nothing; after a failure ready_
// stays false and another call tries from the start.
bool Renderer::InitGraphics() {
    const DriverAllocations driverAllocations;
    if (ready_) return true;
    // The version is major * 10 + minor, so 3.3 reads as 33, and a context reporting 21 is logged
    // as 2.1.
    if (epoxy_gl_version() < 33) {
        Log::Error("Renderer: needs OpenGL 3.3, the context offers {}.{}", epoxy_gl_version() / 10,
                   epoxy_gl_version() % 10);
        return false;
    }
    if (!lit_->Init() || !flat_->Build("flat", kFlatVertex, kFlatFragment) || !ui_->Init()) {
        return false;
    }
    // Made only once the required parts have built, so a failed attempt leaves no buffer name
    // behind to be overwritten by the next one.
    glGenBuffers(1, &instanceBuffer_);
    // Without them only the sun lights the world.
    lightTexturesReady_ = lightTextures_->Init();
    // Without it the sun casts no shadow.
    sunShadowReady_ = sunShadow_->Init();
    // The overlay is a convenience: the game draws without it.
    overlay_->Init();
    ready_ = true;
    return true;
}

// Starts graphics on demand through graphicsSource_, which has to lead to a successful
// InitGraphics for this to return true. The source is taken out before it is called, so it runs
// once: a failed start is not repeated every frame.
bool Renderer::EnsureGraphics() {
    if (ready_ || !graphicsSource_) return ready_;
    const std::function<bool()> start = std::move(graphicsSource_);
    graphicsSource_ = nullptr;
    return start() && ready_;
}

// Only queues the capture; Present takes it after drawing. Asking again for a path that is still
// pending returns the same file, while asking after it finished picks a new free name and replaces
// the old record.
std::string Renderer::RequestScreenshot(const std::string& path) {
    const auto found = captures_.find(path);
    if (found != captures_.end() && found->second.status == CaptureStatus::Pending)
        return found->second.file;
    // The name is chosen before this request joins the queue, because PathTaken looks up a record
    // for every queued path and this one has none yet.
    const std::string file =
        Screenshot::FreePath(path, [this](const std::string& p) { return PathTaken(p); });
    pendingCaptures_.push_back(path);
    captures_[path] = {file, CaptureStatus::Pending};
    return file;
}

// Files promised to queued captures count as taken although they are not on disk yet; otherwise
// two requests in one frame could be given the same name.
bool Renderer::PathTaken(const std::string& path) const {
    for (const std::string& pending : pendingCaptures_) {
        if (captures_.at(pending).file == path) return true;
    }
    return Files::Exists(path);
}

// Looks up by the path that was requested, not by the file name RequestScreenshot returned.
// Finished records are kept, so the result can still be asked for in later frames.
Renderer::CaptureStatus Renderer::ScreenshotStatus(const std::string& path) const {
    const auto found = captures_.find(path);
    return found == captures_.end() ? CaptureStatus::Unknown : found->second.status;
}

void Renderer::Present() {
    ++frame_;
    const Keyboard* keyboard = engine_.Systems().Get<Keyboard>();
    // Handled before the queue is looked at below, so the picture shows the frame in which the key
    // was pressed.
    if (keyboard && keyboard->WasPressedThisFrame("f12")) {
        if (const DataFolder* folder = engine_.Systems().Get<DataFolder>()) {
            RequestScreenshot(Screenshot::DatedPath(
                [folder](const std::string& name) { return folder->PathOf(name).value_or(name); },
                [this](const std::string& p) { return PathTaken(p); }));
        } else {
            Log::Warning("Renderer: no data folder to save the screenshot in");
        }
    }
    // Without a window, graphics start only when a picture is wanted, so a headless run that takes
    // no screenshots does not need a GL context.
    if (!pendingCaptures_.empty()) EnsureGraphics();
    if (!ready_) {
        // Requests are failed at once rather than left queued, so a caller polling
        // ScreenshotStatus does not wait for ever.
        for (const std::string& path : pendingCaptures_) {
            Capture& capture = captures_[path];
            Log::Error("Renderer: cannot take the screenshot {}: nothing can be drawn",
                       capture.file);
            capture.status = CaptureStatus::Failed;
        }
        pendingCaptures_.clear();
        return;
    }
    const float realDelta = engine_.GetTime().UnscaledDeltaTime();
    if (window_ && window_->IsOpen()) {
        const glm::ivec2 size = window_->DrawableSize();
        Render(0, size);
        // Pixels are read before SwapBuffers, as the back buffer's contents are undefined after a
        // swap.
        FinishCaptures(0, size);
        // After the captures, so screenshots show the game only.
        overlay_->Frame(engine_, size, realDelta, stats_);
        window_->SwapBuffers();
    } else if (!pendingCaptures_.empty()) {
        const glm::ivec2 size{Screen::SizeOf(engine_)};
        // The target is kept between captures and made again only when the screen size differs
        // from its own.
        if (offscreen_->Size() != size) offscreen_->Create(size.x, size.y);
        if (offscreen_->Valid()) Render(offscreen_->Framebuffer(), size);
        FinishCaptures(offscreen_->Valid() ? offscreen_->Framebuffer() : 0, size);
    }
    // Runs after drawing, so whatever this frame used already carries the current frame number. At
    // 60 frames a second the limit of 600 frames is ten seconds without use.
    cache_->Evict(frame_, kEvictAfterFrames);
    closedMeshes_->Evict(frame_, kEvictAfterFrames);
}

// Reads the framebuffer once and writes that picture for every queued request. Clearing the queue
// leaves the records in captures_, where ScreenshotStatus finds the outcome.
void Renderer::FinishCaptures(unsigned int framebuffer, const glm::ivec2& size) {
    if (pendingCaptures_.empty()) return;
    const Screenshot::Picture picture = Screenshot::ReadPixels(framebuffer, size);
    for (const std::string& path : pendingCaptures_) {
        Capture& capture = captures_[path];
        capture.status = Screenshot::WritePng(capture.file, picture) ? CaptureStatus::Written
                                                                     : CaptureStatus::Failed;
    }
    pendingCaptures_.clear();
}

void Renderer::Render(unsigned int framebuffer, const glm::ivec2& size) {
    // Reset before the early return, so a frame that draws nothing reports zeros and not the
    // numbers of the last one.
    stats_ = {};
    if (!ready_ || size.x <= 0 || size.y <= 0) return;
    const DriverAllocations driverAllocations;  // the driver compiles shader variants as it draws
    ui_->ResetStats();
    // glClear obeys the write masks, so they are opened here: a mask left closed by earlier
    // drawing would keep old colour, depth or stencil values in place.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);

    frameLights_ =
        lightTexturesReady_ ? LightClusters::Gather(engine_) : std::vector<ClusterLight>();
    std::vector<Camera*> cameras = Camera::AllCameras(engine_);
    // Lower depth draws first, so higher cameras land on top. The sort is stable to keep cameras
    // of equal depth in the same relative order as in the list.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const std::vector<Canvas*> worldCanvases =
        cameras.empty() ? std::vector<Canvas*>() : UiRenderer::WorldCanvases(engine_);
    // Comes before any camera so that shadowCamera_ and the shadow picture are ready for
    // DrawCamera. The framebuffer and viewport are set again after it.
    RenderSunShadow(cameras, size);
    // Cameras drawing into textures go first, so the interface shows this frame's pictures.
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        const RenderTarget* target = cache_->Get(*camera->targetTexture, frame_);
        if (!target) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, target->Framebuffer());
        DrawCamera(*camera, target->Size(), worldCanvases);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // DrawCamera leaves the scissor test on with its own rectangle, which would limit the clear
    // below to that part of the screen.
    glDisable(GL_SCISSOR_TEST);
    // The sky first, so parts no camera covers (or no camera at all) are not left undefined.
    const glm::vec4 sky = settings_.SkyColor();
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) DrawCamera(*camera, size, worldCanvases);
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    ui_->DrawOverlays(engine_, size, *cache_, frame_);
    stats_.uiDrawCalls = ui_->DrawCalls();
    stats_.drawCalls += stats_.uiDrawCalls;
    glBindVertexArray(0);
    glUseProgram(0);
}

// Rounds both edges and takes the difference, so neighbouring cameras share an edge. Three cameras
// of a third each on 100 pixels get 0 to 33, 33 to 67 and 67 to 100; rounding widths on their own
// would give 33 each and leave gaps. A viewport wholly outside the target ends with a zero extent,
// which callers skip.
Renderer::PixelRect Renderer::ViewportOf(const Camera& camera, const glm::ivec2& size) {
    const glm::vec2 full{size};
    const glm::ivec2 origin{glm::round(glm::vec2(camera.viewport.x, camera.viewport.y) * full)};
    const glm::ivec2 end{glm::round(
        glm::vec2(camera.viewport.x + camera.viewport.z, camera.viewport.y + camera.viewport.w) *
        full)};
    const glm::ivec2 low = glm::clamp(origin, glm::ivec2(0), size);
    const glm::ivec2 high = glm::clamp(end, glm::ivec2(0), size);
    return {low, high - low};
}

void Renderer::RenderSunShadow(const std::vector<Camera*>& cameras, const glm::ivec2& size) {
    // Cleared before the early returns, so a frame without a shadow does not keep the last frame's
    // camera and have it lit with an old picture.
    shadowCamera_ = nullptr;
    const Light* sun = Light::Main(engine_);
    if (!sunShadowReady_ || !sun) return;
    // A sun below the horizon, or put out, casts nothing.
    const glm::vec3 shine = glm::vec3(sun->color) * sun->intensity;
    if (shine.r + shine.g + shine.b <= 1e-3f) return;
    // The shadow is fitted to one view only: the lowest-depth camera that draws to the screen.
    // Other cameras are drawn with unshadowed sunlight.
    const auto screen = std::find_if(cameras.begin(), cameras.end(),
                                     [](const Camera* camera) { return !camera->targetTexture; });
    if (screen == cameras.end()) return;
    const Camera& camera = **screen;
    const PixelRect rect = ViewportOf(camera, size);
    if (rect.extent.x <= 0 || rect.extent.y <= 0) return;
    const SunShadow::Fitting fitting = SunShadow::Fit(
        camera, static_cast<float>(rect.extent.x) / static_cast<float>(rect.extent.y),
        sun->Direction());
    shadowMatrix_ = fitting.viewProjection;
    shadowTexel_ = fitting.texel;
    ViewCulling::Collect(engine_, camera, shadowMatrix_, shadowCasters_);

    sunShadow_->Begin();
    sunShadow_->DepthShader().Set("uViewProjection", shadowMatrix_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both faces cast, pushed back a little: thin walls and leaves shadow too, and a lit face
    // does not shade itself.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    // Only opaque draws cast; see-through surfaces let the sun pass.
    const std::vector<DrawItem>& casters = shadowCasters_.opaque;
    if (!casters.empty()) {
        batcher_->Build(casters, true);
        const std::vector<float>& instances = batcher_->Instances();
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)),
                     instances.data(), GL_STREAM_DRAW);
        for (const InstanceBatcher::Batch& batch : batcher_->Batches()) {
            const GpuCache::MeshBuffers* buffers = cache_->Get(*batch.mesh, frame_);
            if (!buffers) continue;
            glBindVertexArray(buffers->vertexArray);
            BindInstances(instanceBuffer_, batch.first);
            glDrawElementsInstanced(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr,
                                    batch.count);
            UnbindInstances();
            ++stats_.drawCalls;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    stats_.shadowCasters = static_cast<int>(casters.size());
    // Set last, once the picture is drawn; DrawCamera compares against this pointer to decide
    // whether to use it. An empty caster list still gets here, with nothing drawn into the
    // picture.
    shadowCamera_ = &camera;
}

void Renderer::DrawCamera(const Camera& camera, const glm::ivec2& size,
                          const std::vector<Canvas*>& worldCanvases) {
    const PixelRect rect = ViewportOf(camera, size);
    const glm::ivec2 low = rect.low;
    const glm::ivec2 extent = rect.extent;
    if (extent.x <= 0 || extent.y <= 0) return;
    glViewport(low.x, low.y, extent.x, extent.y);
    // glViewport does not limit glClear, so the scissor keeps this camera's clears, here and in
    // the later passes, inside its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, extent.x, extent.y);

    GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    // A DepthOnly camera keeps the colours already there, so it draws on top of the cameras before
    // it.
    if (camera.clear != CameraClear::DepthOnly) {
        const glm::vec4 color =
            camera.clear == CameraClear::Sky ? settings_.SkyColor() : camera.backgroundColor;
        glClearColor(color.r, color.g, color.b, 1.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glDepthMask(GL_TRUE);
    glClear(clear);

    const float aspect = static_cast<float>(extent.x) / static_cast<float>(extent.y);
    const glm::mat4 projection = camera.ProjectionMatrix(aspect);
    const glm::mat4 viewProjection = projection * camera.ViewMatrix();
    ViewCulling::Collect(engine_, camera, viewProjection, view_);
    stats_.renderersCulled += view_.culled;

    LitShaders::View shading;
    shading.viewProjection = viewProjection;
    shading.cameraPosition = camera.GetTransform().Position();
    const Light* light = Light::Main(engine_);
    shading.lightDirection = light ? glm::normalize(light->Direction()) : glm::vec3(0, -1, 0);
    // Without a main light the colour is black, so the default direction above adds nothing and
    // only the ambient light and any local lights remain.
    shading.lightColor = light ? glm::vec3(light->color) * light->intensity : glm::vec3(0.0f);
    shading.ambient = glm::vec3(settings_.ambientLight);
    shading.fogMode = FogModeValue(settings_);
    shading.fogColor = glm::vec3(settings_.fogColor);
    shading.fogParams = glm::vec3(settings_.fogStart, settings_.fogEnd, settings_.fogDensity);
    ClusterLights(camera, projection, low, extent, shading);
    // The shadow matrix was fitted to this one camera's view, so the others must not sample the
    // picture.
    if (&camera == shadowCamera_) {
        sunShadow_->Bind();
        shading.sunShadow = true;
        shading.sunShadowMatrix = shadowMatrix_;
        shading.sunShadowTexel = shadowTexel_;
    }
    lit_->SetView(shading);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    // The depth test sorts out what is in front, so opaque draws may be merged into shared batches
    // regardless of order.
    DrawMeshes(view_.opaque, true);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque pixel keeps it opaque: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Depth is tested but not written, so one see-through surface does not hide another. Merging
    // is off because the blended result depends on the order of drawing.
    DrawMeshes(view_.transparent, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    DrawOutlines(camera, viewProjection, extent);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    ui_->DrawWorldCanvases(engine_, worldCanvases, camera, viewProjection,
                           static_cast<float>(extent.y), *cache_, frame_);
    // Has to come last: it clears the depth that the outlines and world canvases are still tested
    // against.
    DrawFirstPerson(camera, aspect, shading);
}

// Fills the light fields of `shading`, so it must run before SetView. With no lights in the frame
// or none in this view, localLights stays false and the shader variant without them is used.
void Renderer::ClusterLights(const Camera& camera, const glm::mat4& projection,
                             const glm::ivec2& low, const glm::ivec2& extent,
                             LitShaders::View& shading) {
    shading.localLights = false;
    if (frameLights_.empty()) return;
    clusters_.Build(frameLights_, camera.ViewMatrix(), projection, camera.nearClip, camera.farClip);
    if (clusters_.Lights().empty()) return;
    lightTextures_->Upload(clusters_);
    // Added up over the cameras, so a light that reaches two views counts twice.
    stats_.localLights += static_cast<int>(clusters_.Lights().size());
    shading.localLights = true;
    shading.lightData = clusters_.Packed();
    shading.cameraForward = camera.GetTransform().Forward();
    shading.clusterViewport = glm::vec4(low, extent);
    shading.clusterDepth = glm::vec2(clusters_.Near(), clusters_.SliceScale());
}

// Takes `shading` by value because it replaces the projection with one using the first-person near
// plane; lights, fog and shadow stay those of the camera.
void Renderer::DrawFirstPerson(const Camera& camera, float aspect, LitShaders::View shading) {
    if (view_.firstPerson.empty()) return;
    // Over everything the world drew, in a depth range of its own: the arms and what they hold
    // never sink into a wall, and glass in front of them does not hide them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    shading.viewProjection =
        camera.ProjectionBetween(aspect, camera.firstPersonNearClip, camera.farClip) *
        camera.ViewMatrix();
    lit_->SetView(shading);
    // Set again because the world canvases were drawn in between with culling off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawMeshes(view_.firstPerson, false);
    glDisable(GL_CULL_FACE);
}

// Expects the caller to have set depth, blend and culling and to have called SetView. Build
// replaces the batcher's lists, so each set of draws is uploaded and drawn in full before the next
// one begins.
void Renderer::DrawMeshes(const std::vector<DrawItem>& draws, bool merge) {
    if (draws.empty()) return;
    batcher_->Build(draws, merge);
    const std::vector<float>& instances = batcher_->Instances();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)),
                 instances.data(), GL_STREAM_DRAW);
    GLuint boundTexture = 0;
    glActiveTexture(GL_TEXTURE0);
    ShaderProgram* program = nullptr;
    bool textured = false;
    for (const InstanceBatcher::Batch& batch : batcher_->Batches()) {
        const GpuCache::MeshBuffers* buffers = cache_->Get(*batch.mesh, frame_);
        // A mesh without buffers is left out, and the rest of the batches still draw.
        if (!buffers) continue;
        const Material& material = *batch.material;
        // The program changes only between textured and plain materials. If a variant does not
        // build, `program` stays null and the next batch asks again, so the other variant can
        // still draw.
        if (!program || textured != (material.texture != nullptr)) {
            textured = material.texture != nullptr;
            program = lit_->Bind(textured);
            if (!program) continue;
        }
        program->Set("uColor", material.color);
        program->Set("uEmission", material.emission);
        program->Set("uUnlit", material.unlit ? 1 : 0);
        if (textured) {
            const GLuint name = cache_->Get(*material.texture, frame_);
            if (name != boundTexture) {
                glBindTexture(GL_TEXTURE_2D, name);
                boundTexture = name;
            }
        }
        // Fronts wind clockwise on screen; a mirroring transform reverses that.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(buffers->vertexArray);
        BindInstances(instanceBuffer_, batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr,
                                batch.count);
        UnbindInstances();
        ++stats_.drawCalls;
        ++stats_.batches;
        stats_.renderersDrawn += batch.count;
        // Three indices make a triangle: 36 indices drawn for 5 instances add 36 / 3 * 5 = 60.
        stats_.triangles += buffers->indexCount / 3 * batch.count;
    }
    glFrontFace(GL_CW);
}

// Runs after the world's meshes, whose depth hides the rim where something nearer covers it. Each
// outline marks its object in the stencil, then draws shifted copies outside the marks. It changes
// stencil, culling and depth-write state and puts them back at the end.
void Renderer::DrawOutlines(const Camera& camera, const glm::mat4& viewProjection,
                            const glm::ivec2& viewport) {
    bool begun = false;
    for (const Outline* outline : ComponentRoster<Outline>::All()) {
        // The roster is not limited to one engine, so outlines of other engines are passed over
        // here.
        if (&outline->GetEngine() != &engine_ || outline->color.a <= 0.0f) continue;
        struct Part {
            const GpuCache::MeshBuffers* buffers;
            glm::mat4 modelViewProjection;
            // A closed mesh covers its pixels with its front faces alone, nearest first: its
            // back faces are skipped. Others draw both sides.
            bool closed;
            bool mirrored;
        };
        std::vector<Part> parts;
        for (const MeshRenderer* renderer :
             outline->Owner().GetComponentsInChildren<MeshRenderer>()) {
            if (!renderer->IsActiveAndEnabled() || !renderer->mesh) continue;
            // One bit per layer: layer 3 gives 1 << 3 = 8, which must be set in the camera's mask.
            const std::uint32_t layer = 1u << static_cast<unsigned>(renderer->Owner().Layer());
            if (!(camera.cullingMask & layer)) continue;
            if (const auto* buffers = cache_->Get(*renderer->mesh, frame_)) {
                const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
                // A negative determinant means the transform mirrors the mesh, as a scale of (-1,
                // 1, 1) does with -1, and that turns its winding around.
                parts.push_back({buffers, viewProjection * model,
                                 closedMeshes_->IsClosed(*renderer->mesh, frame_),
                                 glm::determinant(glm::mat3(model)) < 0.0f});
            }
        }
        if (parts.empty()) continue;
        // State is changed only when the first outline has something to draw. Depth writes go off
        // so that a rim does not hide what is drawn later.
        if (!begun) {
            flat_->Use();
            glCullFace(GL_BACK);
            glEnable(GL_STENCIL_TEST);
            glDepthMask(GL_FALSE);
            begun = true;
        }
        // `copies` is how many entries of uOffsets are used, as gl_InstanceID picks one per
        // instance: 1 for the marks, all eight for the rim.
        const auto drawPart = [this](const Part& part, int copies) {
            if (part.closed) {
                glEnable(GL_CULL_FACE);
                glFrontFace(part.mirrored ? GL_CCW : GL_CW);
            } else {
                glDisable(GL_CULL_FACE);
            }
            flat_->Set("uModelViewProjection", part.modelViewProjection);
            glBindVertexArray(part.buffers->vertexArray);
            glDrawElementsInstanced(GL_TRIANGLES, part.buffers->indexCount, GL_UNSIGNED_INT,
                                    nullptr, copies);
            ++stats_.drawCalls;
        };
        // Mark the whole object (depth-tested marks would miss pixels where this shader's depth
        // differs from the lit one's in the last bit), then draw copies shifted around it where
        // it is not marked: only the rim beyond its silhouette shows, and only where nothing
        // nearer covers it.
        glClear(GL_STENCIL_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // With the depth test off, the third operation applies to every covered pixel and writes
        // the reference value 1.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // All offsets are zero, so the marks lie exactly over the object.
        flat_->Set("uOffsets", std::array<glm::vec2, kOutlineDirections>{});
        for (const Part& part : parts) drawPart(part, 1);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        // Each rim pixel is drawn once, so a see-through colour does not build up.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        // A copy that fails the depth test leaves the pixel unmarked, so another copy that is near
        // enough can still draw there.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        const bool blend = outline->color.a < 1.0f;
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        flat_->Set("uColor", outline->color);
        // The copies all draw the same colour once per pixel, so which copy reaches a pixel
        // first does not matter: each part draws all of them at once.
        const glm::vec2 pixel = 2.0f / glm::vec2(viewport);
        std::array<glm::vec2, kOutlineDirections> offsets;
        for (int d = 0; d < kOutlineDirections; ++d) {
            // Eight directions, 45 degrees apart, starting along positive x.
            const float angle = glm::two_pi<float>() * static_cast<float>(d) / kOutlineDirections;
            // Clip space is 2 units across the viewport, so 3 pixels on an 800 pixel width is 3 *
            // 2 / 800 = 0.0075. The vertex shader multiplies by clip.w, which the perspective
            // divide takes out again, so the line is equally wide at any distance.
            offsets[static_cast<std::size_t>(d)] =
                glm::vec2(std::cos(angle), std::sin(angle)) * outline->width * pixel;
        }
        flat_->Set("uOffsets", offsets);
        for (const Part& part : parts) drawPart(part, kOutlineDirections);
        if (blend) glDisable(GL_BLEND);
    }
    // Depth writes must be back on before the next depth clear, which would otherwise do nothing.
    if (begun) {
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace engine
