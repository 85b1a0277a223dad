/*
 * Builds the lit shader in variants and hands out the one that suits the current view. The
 * variants share two GLSL sources and differ in the defines put before them; Get compiles one when
 * it is first asked for and keeps it. SetView stores a view's values, and Bind chooses the variant
 * by them, makes it current and sends the uniforms that program has not yet had for this view.
 * SetView must therefore come before the view's first Bind. Bind leaves uColor, uEmission and
 * uUnlit alone, so they keep what the program was last given.
 */
#include "engine/render/LitShaders.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/LightClusters.h"
#include "engine/render/LightTextures.h"
#include "engine/render/SunShadow.h"

namespace engine {

namespace {

// Built with SUN_SHADOW 0 or 1.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
#if SUN_SHADOW
uniform mat4 uSunShadowMatrix;
uniform float uSunShadowTexel;
uniform vec3 uLightDirection;
// Where the point lies in the sun's depth picture (0 to 1), looked up a little off the surface,
// along its normal and towards the sun, so a surface never shades itself.
out vec3 vSunShadow;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
#if SUN_SHADOW
    vec3 lifted = world.xyz + (normalize(vNormal) * 1.5 - uLightDirection) * uSunShadowTexel;
    vec4 s = uSunShadowMatrix * vec4(lifted, 1.0);
    vSunShadow = s.xyz / s.w * 0.5 + 0.5;
#endif
}
)";

// Built with TEXTURED defined or not, FOG_MODE 0 to 3, LOCAL_LIGHTS 0 or 1 (with the cluster
// grid's TILES_X, TILES_Y and SLICES) and SUN_SHADOW 0 or 1 (with the picture's SHADOW_SIZE).
constexpr const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
#if FOG_MODE != 0 || LOCAL_LIGHTS
uniform vec3 uCameraPosition;
#endif
#if FOG_MODE != 0
uniform vec3 uFogColor;
uniform vec3 uFogParams;
#endif
#if LOCAL_LIGHTS
// Three vec4s a light: position and range, colour and the outer cone's cosine (-1 for a point
// light), direction and the inner cone's cosine.
uniform vec4 uLightData[MAX_LIGHTS * 3];
uniform usampler2D uClusters;
uniform usampler2D uLightIndices;
uniform vec3 uCameraForward;
// The view's rectangle in the framebuffer: x, y, width, height in pixels.
uniform vec4 uClusterViewport;
// The slices' near depth and their scale: slice = log(depth / near) * scale.
uniform vec2 uClusterDepth;

// The point and spot lights of this pixel's cluster: each falls smoothly to nothing at its
// range, and a spot from its inner cone to its outer one.
vec3 LocalLight(vec3 n) {
    vec2 onView = (gl_FragCoord.xy - uClusterViewport.xy) / uClusterViewport.zw;
    ivec2 tile = clamp(ivec2(onView * vec2(TILES_X, TILES_Y)), ivec2(0),
                       ivec2(TILES_X - 1, TILES_Y - 1));
    float depth = dot(vWorld - uCameraPosition, uCameraForward);
    int slice = depth <= uClusterDepth.x
                    ? 0
                    : clamp(int(floor(log(depth / uClusterDepth.x) * uClusterDepth.y)), 0,
                            SLICES - 1);
    uvec2 range = texelFetch(uClusters, ivec2(tile.y * TILES_X + tile.x, slice), 0).xy;
    vec3 sum = vec3(0.0);
    for (uint i = 0u; i < range.y; ++i) {
        uint at = range.x + i;
        int light = int(texelFetch(uLightIndices, ivec2(int(at % INDEX_ROW), int(at / INDEX_ROW)),
                                   0).r);
        vec4 reach = uLightData[light * 3];
        vec3 toLight = reach.xyz - vWorld;
        float reached = dot(toLight, toLight) / (reach.w * reach.w);
        if (reached >= 1.0) continue;
        vec3 l = toLight * inversesqrt(max(dot(toLight, toLight), 1e-8));
        float facing = dot(n, l);
        if (facing <= 0.0) continue;
        vec4 colour = uLightData[light * 3 + 1];
        vec4 cone = uLightData[light * 3 + 2];
        float falloff = (1.0 - reached) * (1.0 - reached);
        if (colour.w > -1.0) falloff *= smoothstep(colour.w, cone.w, dot(-l, cone.xyz));
        sum += colour.rgb * (facing * falloff);
    }
    return sum;
}
#endif
#if SUN_SHADOW
uniform sampler2DShadow uSunShadow;
in vec3 vSunShadow;

// How much of the sun reaches this pixel: 1 in the open, 0 in shadow, blended over a texel at
// the edges (the compare filters the four nearest texels).
float SunLight() {
    vec3 c = vSunShadow;
    if (any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0)))) return 1.0;
    return texture(uSunShadow, c);
}
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    // Mesh uvs have v up; texture rows are stored from the top.
    vec4 albedo = uColor * vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
#else
    vec4 albedo = uColor * vColor;
#endif
    vec3 color = albedo.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
#if SUN_SHADOW
        if (diffuse > 0.0) diffuse *= SunLight();
#endif
        vec3 light = uAmbient + uLightColor * diffuse;
#if LOCAL_LIGHTS
        light += LocalLight(n);
#endif
        color = albedo.rgb * light;
    }
    color += uEmission;
#if FOG_MODE == 0
    fragColor = vec4(color, albedo.a);
#else
    float distance = length(vWorld - uCameraPosition);
#if FOG_MODE == 1
    float span = uFogParams.y - uFogParams.x;
    float fog = span > 0.0 ? clamp((distance - uFogParams.x) / span, 0.0, 1.0)
                           : (distance >= uFogParams.y ? 1.0 : 0.0);
#elif FOG_MODE == 2
    float fog = 1.0 - exp(-uFogParams.z * distance);
#else
    float d = uFogParams.z * distance;
    float fog = 1.0 - exp(-d * d);
#endif
    fragColor = vec4(mix(color, uFogColor, fog), albedo.a);
#endif
}
)";

}  // namespace

// Compiles the two plainest variants at once, so a driver that cannot build the shader at all
// shows it here and not in the middle of a frame. The other variants wait for their first use.
bool LitShaders::Init() {
    return Get(false, 0, false, false).program && Get(true, 0, false, false).program;
}

LitShaders::Variant& LitShaders::Get(bool textured, int fogMode, bool localLights, bool sunShadow) {
    // Packs the choices into one index: fog mode in the low two bits, then 4 for textured, 8 for
    // local lights and 16 for the sun's shadow. Textured with fog mode 2 and shadow is 16 + 4 + 2
    // = 22, and the largest index is 31. The mask keeps a fog mode above 3 from spilling into the
    // other bits.
    Variant& variant = variants_[(sunShadow ? 16u : 0u) + (localLights ? 8u : 0u) +
                                 (textured ? 4u : 0u) + static_cast<unsigned>(fogMode & 3)];
    // A failure is remembered as well, so a broken variant is not compiled again for each draw;
    // its program stays null.
    if (variant.program || variant.failed) return variant;
    // GLSL wants the version line first, so the sources leave it out and it is put on here. The
    // source itself goes in as an argument because its braces would be read as placeholders in the
    // format string. Grid sizes come from the C++ constants, which keeps the shader's lookup in
    // step with the textures, and INDEX_ROW carries a u because the shader divides an unsigned
    // index by it.
    const std::string fragment = fmt::format(
        "#version 330 core\n{}#define FOG_MODE {}\n#define LOCAL_LIGHTS {}\n#define TILES_X {}\n"
        "#define TILES_Y {}\n#define SLICES {}\n#define INDEX_ROW {}u\n#define MAX_LIGHTS {}\n"
        "#define SUN_SHADOW {}\n#define SHADOW_SIZE {}\n{}",
        textured ? "#define TEXTURED\n" : "", fogMode & 3, localLights ? 1 : 0,
        LightClusters::kTilesX, LightClusters::kTilesY, LightClusters::kSlices,
        LightTextures::kIndexRow, LightClusters::kMaxLights, sunShadow ? 1 : 0, SunShadow::kSize,
        kFragment);
    auto program = std::make_unique<ShaderProgram>();
    // For example "lit textured fog 2 shadow".
    const std::string name = fmt::format("lit{}{}{}{}", textured ? " textured" : "",
                                         fogMode ? fmt::format(" fog {}", fogMode) : "",
                                         localLights ? " lights" : "", sunShadow ? " shadow" : "");
    // Both stages must get the same SUN_SHADOW: a fragment stage that reads vSunShadow cannot link
    // with a vertex stage that does not write it.
    const std::string vertex =
        fmt::format("#version 330 core\n#define SUN_SHADOW {}\n{}", sunShadow ? 1 : 0, kVertex);
    if (program->Build(name, vertex, fragment)) {
        variant.program = std::move(program);
    } else {
        variant.failed = true;
    }
    return variant;
}

void LitShaders::SetView(const View& view) {
    view_ = view;
    // A new count makes the uniforms of every variant out of date at once, without touching a
    // program; each catches up at its next Bind.
    ++viewCount_;
}

ShaderProgram* LitShaders::Bind(bool textured) {
    Variant& variant = Get(textured, view_.fogMode, view_.localLights, view_.sunShadow);
    // The caller must expect null and skip the draw; the program used before is still current
    // then.
    if (!variant.program) return nullptr;
    ShaderProgram& program = *variant.program;
    // Needed even when the uniforms are up to date, since another program may have been made
    // current in between.
    program.Use();
    // Uniforms belong to their program and survive a switch to another. Draws that alternate
    // between textured and plain in one view thus fill each of the two programs once.
    if (variant.view != viewCount_) {
        variant.view = viewCount_;
        program.Set("uViewProjection", view_.viewProjection);
        program.Set("uLightDirection", view_.lightDirection);
        program.Set("uLightColor", view_.lightColor);
        program.Set("uAmbient", view_.ambient);
        if (textured) program.Set("uTexture", 0);
        // These conditions mirror the #if lines in the fragment source, so a variant is sent only
        // the uniforms it declares. Fog takes its distance from the camera position, and the local
        // lights their slice depth.
        if (view_.fogMode != 0 || view_.localLights)
            program.Set("uCameraPosition", view_.cameraPosition);
        if (view_.fogMode != 0) {
            program.Set("uFogColor", view_.fogColor);
            // Mode 1 reads x and y as start and end: with 10 and 50, a pixel 30 away is half
            // fogged. Modes 2 and 3 read only z, the density.
            program.Set("uFogParams", view_.fogParams);
        }
        if (view_.sunShadow) {
            // A sampler that is never set reads unit 0, and GL refuses a draw whose samplers of
            // different types share a unit, so each gets its own.
            program.Set("uSunShadow", SunShadow::kUnit);
            program.Set("uSunShadowMatrix", view_.sunShadowMatrix);
            // Scales the vertex shader's lift off the surface: one and a half of these along the
            // normal and one towards the sun.
            program.Set("uSunShadowTexel", view_.sunShadowTexel);
        }
        if (view_.localLights) {
            // The shader's array has room for 64 * 3 = 192 vec4s, the most that
            // LightClusters::Packed returns.
            program.SetVec4Array("uLightData", view_.lightData.data(), view_.lightData.size());
            program.Set("uClusters", LightTextures::kClusterUnit);
            program.Set("uLightIndices", LightTextures::kIndexUnit);
            // Must be unit length, or the shader's dot product would not give the depth in metres
            // that the slices are cut by.
            program.Set("uCameraForward", view_.cameraForward);
            // gl_FragCoord counts from the framebuffer's corner, so the shader takes the view's
            // own corner off first: in a view at x 100 and 800 wide, pixel 500 is halfway across
            // and falls in tile 8.
            program.Set("uClusterViewport", view_.clusterViewport);
            // The near depth and scale must come from the same Build that filled the cluster
            // textures, or pixels would look in the wrong slice.
            program.Set("uClusterDepth", view_.clusterDepth);
        }
    }
    return &program;
}

}  // namespace engine
