#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/ComponentRoster.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    // Mesh uvs have v up; texture rows are stored from the top.
    vec4 albedo = uColor * vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    vec3 color = albedo.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        color = albedo.rgb * (uAmbient + uLightColor * diffuse);
    }
    color += uEmission;
    float fog = 0.0;
    float distance = length(vWorld - uCameraPosition);
    if (uFogMode == 1) {
        float span = uFogParams.y - uFogParams.x;
        fog = span > 0.0 ? clamp((distance - uFogParams.x) / span, 0.0, 1.0)
                         : (distance >= uFogParams.y ? 1.0 : 0.0);
    } else if (uFogMode == 2) {
        fog = 1.0 - exp(-uFogParams.z * distance);
    } else if (uFogMode == 3) {
        float d = uFogParams.z * distance;
        fog = 1.0 - exp(-d * d);
    }
    fragColor = vec4(mix(color, uFogColor, fog), albedo.a);
}
)";

// Positions only, pushed sideways in clip space by a pixel offset (outlines).
constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
uniform vec2 uOffset;
void main() {
    vec4 clip = uModelViewProjection * vec4(aPosition, 1.0);
    clip.xy += uOffset * clip.w;
    gl_Position = clip;
}
)";

constexpr const char* kFlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

// Frames a cached GL copy may go unused before it is freed.
constexpr std::uint64_t kEvictAfterFrames = 600;

using Planes = std::array<glm::vec4, 6>;

// The six planes of a view-projection's frustum, normals pointing inside.
Planes FrustumPlanes(const glm::mat4& m) {
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    return {row(3) + row(0), row(3) - row(0), row(3) + row(1),
            row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

bool InFrustum(const Planes& planes, const Bounds& bounds) {
    for (const glm::vec4& plane : planes) {
        const glm::vec3 n{plane};
        const float reach = glm::dot(glm::abs(n), bounds.extents);
        if (glm::dot(n, bounds.center) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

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

}  // namespace

struct Renderer::Draw {
    const MeshRenderer* renderer;
    glm::mat4 model;
    float depth;  // along the camera's forward, for sorting see-through meshes
};

Renderer::Renderer(Engine& engine)
    : engine_(engine),
      cache_(std::make_unique<GpuCache>()),
      lit_(std::make_unique<ShaderProgram>()),
      flat_(std::make_unique<ShaderProgram>()),
      ui_(std::make_unique<UiRenderer>()),
      overlay_(std::make_unique<DevOverlay>()),
      offscreen_(std::make_unique<RenderTarget>()) {
    engine_.Systems().Add(*this);
    engine_.Systems().Add(settings_);
    presentHook_ = engine_.AddFrameHook(FramePhase::Present, [this] { Present(); });
}

Renderer::~Renderer() {
    engine_.RemoveFrameHook(presentHook_);
    if (engine_.Systems().Get<Renderer>() == this) engine_.Systems().Remove<Renderer>();
    if (engine_.Systems().Get<RenderSettings>() == &settings_)
        engine_.Systems().Remove<RenderSettings>();
}

bool Renderer::InitGraphics() {
    const DriverAllocations driverAllocations;
    if (ready_) return true;
    if (epoxy_gl_version() < 33) {
        Log::Error("Renderer: needs OpenGL 3.3, the context offers {}.{}", epoxy_gl_version() / 10,
                   epoxy_gl_version() % 10);
        return false;
    }
    if (!lit_->Build("lit", kLitVertex, kLitFragment) ||
        !flat_->Build("flat", kFlatVertex, kFlatFragment) || !ui_->Init()) {
        return false;
    }
    // The overlay is a convenience: the game draws without it.
    overlay_->Init();
    ready_ = true;
    return true;
}

std::string Renderer::RequestScreenshot(const std::string& path) {
    const auto found = captures_.find(path);
    if (found != captures_.end() && found->second.status == CaptureStatus::Pending)
        return found->second.file;
    const std::string file =
        Screenshot::FreePath(path, [this](const std::string& p) { return PathTaken(p); });
    pendingCaptures_.push_back(path);
    captures_[path] = {file, CaptureStatus::Pending};
    return file;
}

bool Renderer::PathTaken(const std::string& path) const {
    for (const std::string& pending : pendingCaptures_) {
        if (captures_.at(pending).file == path) return true;
    }
    return Files::Exists(path);
}

Renderer::CaptureStatus Renderer::ScreenshotStatus(const std::string& path) const {
    const auto found = captures_.find(path);
    return found == captures_.end() ? CaptureStatus::Unknown : found->second.status;
}

void Renderer::Present() {
    ++frame_;
    const Keyboard* keyboard = engine_.Systems().Get<Keyboard>();
    if (keyboard && keyboard->WasPressedThisFrame("f12")) {
        if (const DataFolder* folder = engine_.Systems().Get<DataFolder>()) {
            RequestScreenshot(Screenshot::DatedPath(
                [folder](const std::string& name) { return folder->PathOf(name).value_or(name); },
                [this](const std::string& p) { return PathTaken(p); }));
        } else {
            Log::Warning("Renderer: no data folder to save the screenshot in");
        }
    }
    if (!ready_) {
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
        FinishCaptures(0, size);
        // After the captures, so screenshots show the game only.
        overlay_->Frame(engine_, size, realDelta, stats_);
        window_->SwapBuffers();
    } else if (!pendingCaptures_.empty()) {
        const glm::ivec2 size{Screen::SizeOf(engine_)};
        if (offscreen_->Size() != size) offscreen_->Create(size.x, size.y);
        if (offscreen_->Valid()) Render(offscreen_->Framebuffer(), size);
        FinishCaptures(offscreen_->Valid() ? offscreen_->Framebuffer() : 0, size);
    }
    cache_->Evict(frame_, kEvictAfterFrames);
}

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
    stats_ = {};
    if (!ready_ || size.x <= 0 || size.y <= 0) return;
    const DriverAllocations driverAllocations;  // the driver compiles shader variants as it draws
    ui_->ResetStats();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);

    std::vector<Camera*> cameras = Camera::AllCameras(engine_);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const std::vector<Canvas*> worldCanvases =
        cameras.empty() ? std::vector<Canvas*>() : UiRenderer::WorldCanvases(engine_);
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

void Renderer::DrawCamera(const Camera& camera, const glm::ivec2& size,
                          const std::vector<Canvas*>& worldCanvases) {
    const glm::vec2 full{size};
    const glm::ivec2 origin{glm::round(glm::vec2(camera.viewport.x, camera.viewport.y) * full)};
    const glm::ivec2 end{glm::round(
        glm::vec2(camera.viewport.x + camera.viewport.z, camera.viewport.y + camera.viewport.w) *
        full)};
    const glm::ivec2 low = glm::clamp(origin, glm::ivec2(0), size);
    const glm::ivec2 high = glm::clamp(end, glm::ivec2(0), size);
    const glm::ivec2 extent = high - low;
    if (extent.x <= 0 || extent.y <= 0) return;
    glViewport(low.x, low.y, extent.x, extent.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, extent.x, extent.y);

    GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (camera.clear != CameraClear::DepthOnly) {
        const glm::vec4 color =
            camera.clear == CameraClear::Sky ? settings_.SkyColor() : camera.backgroundColor;
        glClearColor(color.r, color.g, color.b, 1.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glDepthMask(GL_TRUE);
    glClear(clear);

    const float aspect = static_cast<float>(extent.x) / static_cast<float>(extent.y);
    const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    const Planes planes = FrustumPlanes(viewProjection);
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec3 forward = camera.GetTransform().Forward();

    std::vector<Draw> opaque, transparent, firstPerson;
    for (const MeshRenderer* renderer : ComponentRoster<MeshRenderer>::All()) {
        if (&renderer->GetEngine() != &engine_ || !renderer->mesh || !renderer->material) continue;
        const std::uint32_t layer = 1u << static_cast<unsigned>(renderer->Owner().Layer());
        if (!(camera.cullingMask & layer)) continue;
        // See-through first-person parts (a torch's beam) reach into the world and stop at its
        // walls; the solid ones are drawn over it.
        if (renderer->Owner().Layer() == Layers::kFirstPerson &&
            !renderer->material->IsTransparent()) {
            firstPerson.push_back({renderer, renderer->GetTransform().LocalToWorldMatrix(), 0.0f});
            continue;
        }
        const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
        const Bounds bounds = renderer->mesh->GetBounds().Transformed(model);
        if (!InFrustum(planes, bounds)) {
            ++stats_.renderersCulled;
            continue;
        }
        const float depth = glm::dot(bounds.center - eye, forward);
        (renderer->material->IsTransparent() ? transparent : opaque)
            .push_back({renderer, model, depth});
    }

    lit_->Use();
    lit_->Set("uViewProjection", viewProjection);
    lit_->Set("uCameraPosition", eye);
    lit_->Set("uTexture", 0);
    const Light* light = Light::Main(engine_);
    lit_->Set("uLightDirection", light ? glm::normalize(light->Direction()) : glm::vec3(0, -1, 0));
    lit_->Set("uLightColor", light ? glm::vec3(light->color) * light->intensity : glm::vec3(0.0f));
    lit_->Set("uAmbient", glm::vec3(settings_.ambientLight));
    lit_->Set("uFogMode", FogModeValue(settings_));
    lit_->Set("uFogColor", glm::vec3(settings_.fogColor));
    lit_->Set("uFogParams", glm::vec3(settings_.fogStart, settings_.fogEnd, settings_.fogDensity));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    DrawMeshes(opaque);

    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Draw& a, const Draw& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawMeshes(transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    DrawOutlines(camera, viewProjection, extent);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    ui_->DrawWorldCanvases(engine_, worldCanvases, camera, viewProjection,
                           static_cast<float>(extent.y), *cache_, frame_);
    DrawFirstPerson(camera, aspect, firstPerson);
}

void Renderer::DrawFirstPerson(const Camera& camera, float aspect, const std::vector<Draw>& draws) {
    if (draws.empty()) return;
    // Over everything the world drew, in a depth range of its own: the arms and what they hold
    // never sink into a wall, and glass in front of them does not hide them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    lit_->Use();
    lit_->Set("uViewProjection",
              camera.ProjectionBetween(aspect, camera.firstPersonNearClip, camera.farClip) *
                  camera.ViewMatrix());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawMeshes(draws);
    glDisable(GL_CULL_FACE);
}

void Renderer::DrawMeshes(const std::vector<Draw>& draws) {
    GLuint boundTexture = 0;
    glActiveTexture(GL_TEXTURE0);
    for (const Draw& draw : draws) {
        const GpuCache::MeshBuffers* buffers = cache_->Get(*draw.renderer->mesh, frame_);
        if (!buffers) continue;
        const Material& material = *draw.renderer->material;
        const glm::mat3 linear{draw.model};
        lit_->Set("uModel", draw.model);
        lit_->Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
        lit_->Set("uColor", material.color);
        lit_->Set("uEmission", material.emission);
        lit_->Set("uUnlit", material.unlit ? 1 : 0);
        const Texture& texture = material.texture ? *material.texture : *Texture::White();
        const GLuint name = cache_->Get(texture, frame_);
        if (name != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, name);
            boundTexture = name;
        }
        // Fronts wind clockwise on screen; a mirroring transform reverses that.
        glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
        glBindVertexArray(buffers->vertexArray);
        glDrawElements(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        ++stats_.renderersDrawn;
        stats_.triangles += buffers->indexCount / 3;
    }
    glFrontFace(GL_CW);
}

void Renderer::DrawOutlines(const Camera& camera, const glm::mat4& viewProjection,
                            const glm::ivec2& viewport) {
    bool begun = false;
    for (const Outline* outline : ComponentRoster<Outline>::All()) {
        if (&outline->GetEngine() != &engine_ || outline->color.a <= 0.0f) continue;
        std::vector<std::pair<const GpuCache::MeshBuffers*, glm::mat4>> parts;
        for (const MeshRenderer* renderer :
             outline->Owner().GetComponentsInChildren<MeshRenderer>()) {
            if (!renderer->IsActiveAndEnabled() || !renderer->mesh) continue;
            const std::uint32_t layer = 1u << static_cast<unsigned>(renderer->Owner().Layer());
            if (!(camera.cullingMask & layer)) continue;
            if (const auto* buffers = cache_->Get(*renderer->mesh, frame_))
                parts.emplace_back(buffers,
                                   viewProjection * renderer->GetTransform().LocalToWorldMatrix());
        }
        if (parts.empty()) continue;
        if (!begun) {
            flat_->Use();
            glDisable(GL_CULL_FACE);
            glEnable(GL_STENCIL_TEST);
            glDepthMask(GL_FALSE);
            begun = true;
        }
        // Mark the whole object (depth-tested marks would miss pixels where this shader's depth
        // differs from the lit one's in the last bit), then draw copies shifted around it where
        // it is not marked: only the rim beyond its silhouette shows, and only where nothing
        // nearer covers it.
        glClear(GL_STENCIL_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        flat_->Set("uOffset", glm::vec2(0.0f));
        for (const auto& [buffers, mvp] : parts) {
            flat_->Set("uModelViewProjection", mvp);
            glBindVertexArray(buffers->vertexArray);
            glDrawElements(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr);
            ++stats_.drawCalls;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        // Each rim pixel is drawn once, so a see-through colour does not build up.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        const bool blend = outline->color.a < 1.0f;
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        flat_->Set("uColor", outline->color);
        const glm::vec2 pixel = 2.0f / glm::vec2(viewport);
        constexpr int kDirections = 8;
        for (int d = 0; d < kDirections; ++d) {
            const float angle = glm::two_pi<float>() * static_cast<float>(d) / kDirections;
            flat_->Set("uOffset",
                       glm::vec2(std::cos(angle), std::sin(angle)) * outline->width * pixel);
            for (const auto& [buffers, mvp] : parts) {
                flat_->Set("uModelViewProjection", mvp);
                glBindVertexArray(buffers->vertexArray);
                glDrawElements(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr);
                ++stats_.drawCalls;
            }
        }
        if (blend) glDisable(GL_BLEND);
    }
    if (begun) {
        glDisable(GL_STENCIL_TEST);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace engine
