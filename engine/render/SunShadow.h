#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class ShaderProgram;

// The sun's shadow over the near part of a camera's view: a depth picture of the world seen
// from the sun (the shadow casters drawn with DepthShader into Begin's framebuffer), which the
// lit shader compares each pixel against. It covers the first kDistance metres of the view, in
// a square that keeps its size and moves in whole texels, so edges stay put while the camera
// turns and walks. Needs the GL context current for its whole life. Renderer internals only.
class SunShadow {
public:
    static constexpr int kSize = 1024;  // texels a side
    static constexpr int kUnit = 4;     // the texture unit the lit shader reads it from
    // Metres of the view that get shadows, and how far towards the sun casters are looked for.
    static constexpr float kDistance = 30.0f;
    static constexpr float kCasterReach = 40.0f;

    SunShadow();
    ~SunShadow();
    SunShadow(const SunShadow&) = delete;
    SunShadow& operator=(const SunShadow&) = delete;

    // Makes the depth picture and its shader; false when the driver refuses (no shadows then).
    bool Init();

    struct Fitting {
        // World to the depth picture's clip space.
        glm::mat4 viewProjection{1.0f};
        // Metres of the world one texel covers.
        float texel = 0.0f;
    };
    // For the sun shining along `sunDirection` over `camera`'s view of that width-to-height
    // ratio.
    [[nodiscard]] static Fitting Fit(const Camera& camera, float aspect,
                                     const glm::vec3& sunDirection);

    // Binds the framebuffer and clears it; the caller draws the casters with DepthShader, its
    // "uViewProjection" set to the Fit.
    void Begin();
    [[nodiscard]] ShaderProgram& DepthShader() { return *depth_; }
    // Binds the depth picture to kUnit for the lit shader.
    void Bind() const;

private:
    std::unique_ptr<ShaderProgram> depth_;
    unsigned int framebuffer_ = 0;
    unsigned int texture_ = 0;
};

}  // namespace engine
