#pragma once

namespace engine {

class LightClusters;

// The GL side of a view's clustered lights: two integer textures the lit shader reads with
// texelFetch, each cluster's place in the index list (unit 2, a texel per cluster, tiles across
// and slices down) and the index list (unit 3, rows of kIndexRow). The lights themselves go to
// the shader as uniforms (LightClusters::Packed). Needs the GL context current for its whole
// life. Renderer internals only.
class LightTextures {
public:
    static constexpr int kClusterUnit = 2;
    static constexpr int kIndexUnit = 3;
    static constexpr int kIndexRow = 1024;

    LightTextures() = default;
    ~LightTextures();
    LightTextures(const LightTextures&) = delete;
    LightTextures& operator=(const LightTextures&) = delete;

    // Makes the textures; false when the driver refuses them (nothing lit then).
    bool Init();
    // Uploads what the view needs and binds the textures to their units.
    void Upload(const LightClusters& clusters);

private:
    unsigned int clusters_ = 0;
    unsigned int indices_ = 0;
};

}  // namespace engine
