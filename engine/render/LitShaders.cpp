#include "engine/render/LitShaders.h"

#include <string>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr const char* kVertex = R"(#version 330 core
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
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Built with TEXTURED defined or not, and FOG_MODE 0 to 3.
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
#if FOG_MODE != 0
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCameraPosition;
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
        color = albedo.rgb * (uAmbient + uLightColor * diffuse);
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

bool LitShaders::Init() {
    return Get(false, 0).program && Get(true, 0).program;
}

LitShaders::Variant& LitShaders::Get(bool textured, int fogMode) {
    Variant& variant = variants_[(textured ? 4u : 0u) + static_cast<unsigned>(fogMode & 3)];
    if (variant.program || variant.failed) return variant;
    const std::string fragment =
        fmt::format("#version 330 core\n{}#define FOG_MODE {}\n{}",
                    textured ? "#define TEXTURED\n" : "", fogMode & 3, kFragment);
    auto program = std::make_unique<ShaderProgram>();
    const std::string name = fmt::format("lit{}{}", textured ? " textured" : "",
                                         fogMode ? fmt::format(" fog {}", fogMode) : "");
    if (program->Build(name, kVertex, fragment)) {
        variant.program = std::move(program);
    } else {
        variant.failed = true;
    }
    return variant;
}

void LitShaders::SetView(const View& view) {
    view_ = view;
    ++viewCount_;
}

ShaderProgram* LitShaders::Bind(bool textured) {
    Variant& variant = Get(textured, view_.fogMode);
    if (!variant.program) return nullptr;
    ShaderProgram& program = *variant.program;
    program.Use();
    if (variant.view != viewCount_) {
        variant.view = viewCount_;
        program.Set("uViewProjection", view_.viewProjection);
        program.Set("uLightDirection", view_.lightDirection);
        program.Set("uLightColor", view_.lightColor);
        program.Set("uAmbient", view_.ambient);
        if (textured) program.Set("uTexture", 0);
        if (view_.fogMode != 0) {
            program.Set("uCameraPosition", view_.cameraPosition);
            program.Set("uFogColor", view_.fogColor);
            program.Set("uFogParams", view_.fogParams);
        }
    }
    return &program;
}

}  // namespace engine
