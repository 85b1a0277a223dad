/*
 * Draws interface trees through one shared batch, either flat over the screen or standing in the
 * world before a camera. Both entry points fill a Pass with what the drawing needs, begin the
 * batch, walk each canvas with DrawTree and end the batch. DrawTree sends images, texts and
 * particles to their own methods, which turn them into triangles for the batch. A set of sprite
 * names already reported lasts between calls, so a missing sprite does not flood the log.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GpuCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransparencyGroup.h"

namespace engine {

void UiRenderer::DrawOverlays(Engine& engine, const glm::ivec2& target, GpuCache& cache,
                              std::uint64_t frame) {
    const std::vector<Canvas*> overlays = Canvas::ScreenOverlays(engine);
    if (overlays.empty()) return;
    const glm::vec2 screen = Screen::SizeOf(engine);
    glViewport(0, 0, target.x, target.y);
    Pass pass;
    pass.engine = &engine;
    pass.cache = &cache;
    pass.frame = frame;
    pass.clips = true;
    // Clip rectangles are in screen units but the scissor wants target pixels: a target 1920 wide
    // for a screen of 960 gives a factor of 2.
    pass.screenToTarget = glm::vec2(target) / screen;
    // The origin is at the bottom left with y up. The deep z range keeps elements that are tilted
    // or moved in z from being cut off, and without a depth test the drawing order alone decides
    // what is on top.
    batch_.Begin(glm::ortho(0.0f, screen.x, 0.0f, screen.y, -10000.0f, 10000.0f), false, cache,
                 frame);
    // Canvases share one batch and are painted in list order, so a later one covers an earlier
    // one.
    for (Canvas* canvas : overlays) DrawTree(canvas->GetTransform(), pass, std::nullopt);
    batch_.End();
}

// The viewport is left as the caller set it; viewportHeight serves only to choose text sizes.
void UiRenderer::DrawWorldCanvases(Engine& engine, const std::vector<Canvas*>& canvases,
                                   const Camera& camera, const glm::mat4& viewProjection,
                                   float viewportHeight, GpuCache& cache, std::uint64_t frame) {
    Pass pass;
    pass.engine = &engine;
    pass.cache = &cache;
    pass.frame = frame;
    pass.camera = &camera;
    pass.viewportHeight = viewportHeight;
    // The batch begins at the first canvas the camera can see, so nothing is begun or ended when
    // all are culled.
    bool begun = false;
    for (Canvas* canvas : canvases) {
        // Layer 3 becomes 1 << 3 = 8, the bit tested in the camera's mask.
        const std::uint32_t layer = 1u << static_cast<unsigned>(canvas->Owner().Layer());
        if (!(camera.cullingMask & layer)) continue;
        if (!begun) batch_.Begin(viewProjection, true, cache, frame);
        begun = true;
        DrawTree(canvas->GetTransform(), pass, std::nullopt);
    }
    if (begun) batch_.End();
}

std::vector<Canvas*> UiRenderer::WorldCanvases(Engine& engine) {
    return Canvas::RootCanvases(engine, CanvasMode::WorldSpace);
}

// Walks depth first: an object's own components come before its children, so children are painted
// over their parent. `clip` is the area inherited from above and must be in force again when the
// call returns.
void UiRenderer::DrawTree(const Transform& transform, const Pass& pass,
                          const std::optional<UiRect>& clip) {
    const SceneObject& object = transform.Owner();
    // Returning here skips the children as well.
    if (!object.ActiveInHierarchy()) return;
    std::optional<UiRect> inner = clip;
    // Only the overlay pass clips, as its world rectangles map straight to target pixels; for
    // canvases in the world the masks are ignored.
    if (pass.clips) {
        const RectMask* mask = object.GetComponent<RectMask>();
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (mask && mask->IsActiveAndEnabled() && rect) {
            UiRect area = rect->WorldRect();
            if (clip) {
                area.min = glm::max(area.min, clip->min);
                // Raising max to at least min turns an empty overlap into a zero size instead of a
                // negative one: 150 to 200 inside 0 to 100 becomes 150 to 150.
                area.max = glm::max(glm::min(area.max, clip->max), area.min);
            }
            inner = area;
            // Set before the components are drawn, so a mask also clips the images and text on its
            // own object.
            ApplyClip(inner, pass);
        }
    }
    for (const Component* component : object.GetComponents<Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component)) {
            DrawImage(*image, pass);
        } else if (const auto* text = dynamic_cast<const Text*>(component)) {
            DrawText(*text, pass);
        } else if (const auto* burst = dynamic_cast<const ParticleBurst*>(component)) {
            DrawParticles(*burst, pass);
        }
    }
    for (const Transform* child : transform.Children()) DrawTree(*child, pass, inner);
    // The inherited clip is put back only if this object changed it. The first test also guards
    // the second: clip is read only when both hold a value.
    if (inner.has_value() != clip.has_value() ||
        (inner && (inner->min != clip->min || inner->max != clip->max))) {
        ApplyClip(clip, pass);
    }
}

void UiRenderer::ApplyClip(const std::optional<UiRect>& clip, const Pass& pass) {
    if (!clip) {
        batch_.SetClip(std::nullopt);
        return;
    }
    // Rounds outwards so that partly covered pixels at the edge stay: 10.4 to 20.2 becomes 10 to
    // 21, a width of 11.
    const glm::vec2 min = glm::floor(clip->min * pass.screenToTarget);
    const glm::vec2 max = glm::ceil(clip->max * pass.screenToTarget);
    batch_.SetClip(glm::ivec4(min, max - min));
}

UiRenderer::SpriteView UiRenderer::ResolveSprite(Engine& engine, const std::string& name) {
    SpriteView view;
    if (name.empty()) return view;
    const SpriteAtlas* atlas = engine.Systems().Get<SpriteAtlas>();
    const std::shared_ptr<Sprite> sprite = atlas ? atlas->Find(name) : nullptr;
    if (!sprite || !sprite->texture) {
        // insert reports true only the first time, which gives one warning per name.
        if (missingSprites_.insert(name).second)
            Log::Warning("Renderer: no sprite named \"{}\"; drawn plain", name);
        return view;
    }
    // A plain pointer: the local shared_ptr ends with this call, so the texture relies on the
    // atlas still holding the sprite.
    view.texture = sprite->texture.get();
    view.uv = sprite->Uv();
    view.size = sprite->Size();
    return view;
}

void UiRenderer::DrawImage(const Image& image, const Pass& pass) {
    const RectTransform* rect = image.Rect();
    if (!rect) return;
    ImageShape shape;
    shape.rect = rect->LocalRect();
    shape.toWorld = image.GetTransform().LocalToWorldMatrix();
    const RenderTarget* picture = nullptr;
    SpriteView sprite;
    if (image.texture) {
        picture = pass.cache->Get(*image.texture, pass.frame);
        // A camera picture that is not in the cache draws nothing, unlike a missing sprite, which
        // is drawn plain.
        if (!picture) return;
        // A framebuffer's first row is its bottom one.
        shape.uv = {0.0f, 1.0f, 1.0f, 0.0f};
        shape.spriteSize = glm::vec2(picture->Size());
    } else {
        sprite = ResolveSprite(*pass.engine, image.sprite);
        shape.uv = sprite.uv;
        shape.spriteSize = sprite.size;
    }
    shape.preserveAspect = image.preserveAspect;
    shape.type = image.type;
    shape.fillMethod = image.fillMethod;
    shape.fillAmount = image.FillAmount();
    // DrawAlpha supplies the alpha in place of the colour's own.
    shape.color = glm::vec4(glm::vec3(image.color), image.DrawAlpha());
    if (shape.color.a <= 0.0f) return;
    if (picture)
        batch_.Add(picture->ColorTexture(), UiGeometry::Image(shape));
    else
        batch_.Add(sprite.texture, UiGeometry::Image(shape));
}

// Gives the screen pixels per layout unit, which decides the size glyphs are baked at. It does not
// change how large the text appears.
float UiRenderer::PixelScale(const Transform& transform, const Pass& pass) const {
    const float scale = transform.LossyScale().y;
    if (!pass.camera) return scale;
    // In the world: how many viewport pixels one unit of the panel covers where it stands.
    const Camera& camera = *pass.camera;
    // Without perspective the distance does not matter; the visible height is twice
    // orthographicSize.
    if (camera.orthographic)
        return scale * pass.viewportHeight / std::max(camera.orthographicSize * 2.0f, 1e-4f);
    const float distance =
        std::max(glm::length(transform.Position() - camera.GetTransform().Position()), 0.01f);
    // Half the visible height at that distance. With a 90 degree field of view at distance 5 it is
    // 5, so a viewport 1000 pixels high gives 100 pixels per unit at scale 1. The lower limits
    // avoid dividing by zero at the camera.
    const float halfView = std::tan(glm::radians(camera.fieldOfView) * 0.5f) * distance;
    return scale * pass.viewportHeight / std::max(halfView * 2.0f, 1e-4f);
}

void UiRenderer::DrawText(const Text& text, const Pass& pass) {
    const RectTransform* rect = text.Rect();
    if (!rect || text.text.empty()) return;
    const float alpha = text.DrawAlpha();
    if (alpha <= 0.0f) return;
    TextSettings settings;
    settings.font = text.font;
    settings.fontSize = text.fontSize;
    settings.pixelScale = PixelScale(text.GetTransform(), pass);
    settings.style = text.style;
    settings.alignment = text.alignment;
    settings.wrap = text.wrap;
    settings.lineSpacing = text.lineSpacing;
    settings.richText = text.richText;
    settings.color = glm::vec4(glm::vec3(text.color), alpha);
    const glm::mat4 toWorld = text.GetTransform().LocalToWorldMatrix();
    std::vector<UiVertex> quad;
    FontLibrary& fonts = pass.engine->Systems().GetOrCreate<FontLibrary>();
    // Glyphs are placed in the element's local rectangle and moved by toWorld. They are added one
    // by one because neighbours may come from different atlases, as with bold or resized text.
    for (const PlacedGlyph& glyph :
         TextLayout::Build(fonts, text.text, settings, rect->LocalRect())) {
        quad.clear();
        UiGeometry::AddQuad(quad, {glyph.min, glyph.max}, glyph.uv, glyph.color, toWorld);
        batch_.Add(glyph.atlas, quad);
    }
}

void UiRenderer::DrawParticles(const ParticleBurst& burst, const Pass& pass) {
    if (!burst.IsPlaying()) return;
    const Canvas* canvas = burst.Owner().GetComponentInParent<Canvas>();
    // Particle positions are used without the element's matrix, so the canvas scale has to be
    // applied to the size by hand; with no canvas it is 1.
    const float half = burst.particleSize * (canvas ? canvas->ScaleFactor() : 1.0f) * 0.5f;
    const SpriteView sprite = ResolveSprite(*pass.engine, burst.sprite);
    glm::vec4 color = burst.color;
    // The groups' fading multiplies the burst's own alpha.
    color.a *= TransparencyGroup::Combine(burst.Owner()).alpha;
    if (color.a <= 0.0f) return;
    std::vector<UiVertex> quads;
    for (const ParticleBurst::Particle& particle : burst.Particles()) {
        if (particle.arrived) continue;
        const glm::vec2 at{particle.position};
        // The quad is built flat around x and y, and the matrix only adds the particle's depth.
        UiGeometry::AddQuad(quads, {at - half, at + half}, sprite.uv, color,
                            glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, particle.position.z}));
    }
    // All particles share one sprite, so they go to the batch in a single call.
    batch_.Add(sprite.texture, quads);
}

}  // namespace engine
