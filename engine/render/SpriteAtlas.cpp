/*
 * Gathers named pictures, then copies them into one square texture and makes a sprite for each.
 * Add only checks a picture and holds it in pending_. Pack places all the pending ones, fills
 * sprites_ and empties pending_, and Find reads sprites_ alone.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include <stb_rect_pack.h>

#include "engine/core/Log.h"

namespace engine {

bool SpriteAtlas::Add(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("SpriteAtlas: picture \"{}\" of {}x{} has {} bytes", name, width, height,
                   rgba.size());
        return false;
    }
    // Names already packed have left pending_, so both maps are checked.
    if (pending_.count(name) || sprites_.count(name)) {
        Log::Error("SpriteAtlas: a picture named \"{}\" is already there", name);
        return false;
    }
    pending_.emplace(std::move(name), Picture{width, height, std::move(rgba)});
    return true;
}

bool SpriteAtlas::Pack(int maxSize) {
    // Added to the right and bottom of each picture: a 16x16 one reserves 17x17.
    constexpr int kGap = 1;
    std::vector<stbrp_rect> rects;
    std::vector<const std::string*> names;
    for (const auto& [name, picture] : pending_) {
        stbrp_rect rect{};
        // The id leads from a packed rectangle back to its name. The names point at keys in
        // pending_, which must not change until the copying is done.
        rect.id = static_cast<int>(rects.size());
        rect.w = picture.width + kGap;
        rect.h = picture.height + kGap;
        rects.push_back(rect);
        names.push_back(&name);
    }
    // The smallest power-of-two square that holds everything.
    for (int side = 64; side <= maxSize; side *= 2) {
        // One node per pixel of width lets the packer work at full horizontal precision.
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), static_cast<int>(nodes.size()));
        for (auto& rect : rects) rect.was_packed = 0;
        // With nothing pending, the first size is accepted and gives a blank 64x64 texture.
        if (!rects.empty() &&
            !stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
            continue;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4, 0);
        for (const stbrp_rect& rect : rects) {
            const std::string& name = *names[static_cast<std::size_t>(rect.id)];
            const Picture& picture = pending_.at(name);
            for (int row = 0; row < picture.height; ++row) {
                // With a side of 64 and a picture at (17, 0), its row 2 starts at pixel 2 * 64 +
                // 17 = 145, byte 580.
                std::memcpy(&pixels[(static_cast<std::size_t>(rect.y + row) * side + rect.x) * 4],
                            &picture.rgba[static_cast<std::size_t>(row) * picture.width * 4],
                            static_cast<std::size_t>(picture.width) * 4);
            }
        }
        texture_ = Texture::FromPixels(side, side, std::move(pixels));
        for (const stbrp_rect& rect : rects) {
            const std::string& name = *names[static_cast<std::size_t>(rect.id)];
            const Picture& picture = pending_.at(name);
            auto sprite = std::make_shared<Sprite>();
            sprite->name = name;
            sprite->texture = texture_;
            // The size comes from the picture because the packed rectangle includes the gap.
            sprite->rect = {static_cast<float>(rect.x), static_cast<float>(rect.y),
                            static_cast<float>(picture.width), static_cast<float>(picture.height)};
            sprites_[name] = std::move(sprite);
        }
        pending_.clear();
        return true;
    }
    // The pictures stay pending, so Pack can be called again with a larger limit. Sides only
    // double from 64, so a limit of 1000 tries nothing above 512.
    Log::Error("SpriteAtlas: {} pictures do not fit in {}x{}", rects.size(), maxSize, maxSize);
    return false;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace engine
