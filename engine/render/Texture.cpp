/*
 * Creates and edits pictures kept in CPU memory. Load reads a file and hands the bytes to Decode,
 * which expands them to RGBA and passes them to FromPixels, where the size is checked before the
 * private constructor runs. Failures on this path are logged and return null. Each texture has its
 * own id, and SetPixel raises the version so that a copy elsewhere can be recognised as stale.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <limits>

#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Counts up from 1, so a new texture gets a fresh id even if it reuses a freed one's address.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : id_(NextId()), width_(width), height_(height), pixels_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::vector<std::uint8_t> rgba) {
    // Tested before the casts below, where a negative int would turn into a huge size.
    if (width <= 0 || height <= 0) {
        Log::Error("Texture: size {}x{} is not positive", width, height);
        return nullptr;
    }
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() != expected) {
        Log::Error("Texture: {}x{} needs {} bytes of RGBA, got {}", width, height, expected,
                   rgba.size());
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba)));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, const std::string& name) {
    // stb_image takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Error("Texture: {} is empty or too large", name);
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* data =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) {
        Log::Error("Texture: cannot decode {}: {}", name, stbi_failure_reason());
        return nullptr;
    }
    // The 4 passed to the loader forces four channels even when the file has three. The pixels are
    // copied because stb_image's buffer must go back through stbi_image_free.
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return FromPixels(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const auto bytes = Files::ReadText(path);
    if (!bytes) {
        Log::Error("Texture: cannot read {}", path);
        return nullptr;
    }
    return Decode(*bytes, path);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = FromPixels(1, 1, {255, 255, 255, 255});
    return white;
}

glm::u8vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
    // Rows are stored one after another: in a picture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) *
    // 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, const glm::u8vec4& rgba) {
    // A write outside the picture is ignored and leaves the version as it was.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    for (int c = 0; c < 4; ++c) pixels_[i + c] = rgba[c];
    ++version_;
}

}  // namespace engine
