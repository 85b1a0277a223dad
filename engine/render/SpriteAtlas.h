#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Many small pictures packed into one texture, found by name, so the interface draws them from
// a single texture. Add the pictures, then Pack once. The renderer finds interface sprites
// (Image::sprite) in the SpriteAtlas registered in engine.Systems(). Main thread only.
class SpriteAtlas {
public:
    // `rgba` is width * height * 4 bytes, rows from the top; a wrong size or a name already
    // added is refused (logged, false).
    bool Add(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // Packs every added picture (1 pixel apart, so filtering does not bleed) into a texture of
    // at most `maxSize` pixels a side. False (logged) when they do not fit.
    bool Pack(int maxSize = 2048);

    // Null before Pack or for an unknown name.
    [[nodiscard]] std::shared_ptr<Sprite> Find(std::string_view name) const;
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    [[nodiscard]] std::size_t Count() const { return sprites_.size(); }

    // Sets of pictures added under names of their own (a theme's icon sets), noted so that a set
    // is drawn only once for the atlas.
    void NoteSet(std::string name) { sets_.insert(std::move(name)); }
    [[nodiscard]] bool HasSet(std::string_view name) const { return sets_.contains(name); }

private:
    struct Picture {
        int width;
        int height;
        std::vector<std::uint8_t> rgba;
    };
    std::map<std::string, Picture, std::less<>> pending_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::shared_ptr<Texture> texture_;
    std::set<std::string, std::less<>> sets_;
};

}  // namespace engine
