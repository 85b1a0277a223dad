#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

// RGBA pixels, 8 bits a channel, rows from the top of the picture down, held on the CPU; the
// renderer uploads again whenever Version() changes. Shared through std::shared_ptr.
// Main thread only.
class Texture {
public:
    // Null (logged) when the size is not positive or `rgba` is not width * height * 4 bytes.
    [[nodiscard]] static std::shared_ptr<Texture> FromPixels(int width, int height,
                                                             std::vector<std::uint8_t> rgba);
    // A PNG (or another format stb_image reads) from a file or from memory; null (logged, with
    // the reason) when it cannot be read.
    [[nodiscard]] static std::shared_ptr<Texture> Load(const std::string& path);
    [[nodiscard]] static std::shared_ptr<Texture> Decode(std::string_view bytes,
                                                         const std::string& name);
    // A shared 1x1 white texture: untextured drawing samples it.
    [[nodiscard]] static const std::shared_ptr<Texture>& White();

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // (0, 0) is the top-left pixel; out-of-range pixels read as transparent black.
    [[nodiscard]] glm::u8vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::u8vec4& rgba);

    // Read when the texture is uploaded.
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

    [[nodiscard]] std::uint64_t Id() const { return id_; }
    [[nodiscard]] std::uint64_t Version() const { return version_; }

private:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    std::uint64_t id_;
    std::uint64_t version_ = 1;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
