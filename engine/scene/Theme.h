#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine {

class Material;

// Named values that scene and template files share, so every screen uses the same colours and
// sizes: a file names its theme ("theme": "ui/Theme.json") and writes a colour, size or
// material field as one of the theme's names. A theme file holds "colors" (colour values),
// "sizes" (numbers, or lists of numbers for vectors), "materials" (materials written in place,
// whose colours may name the theme's colours) and "sprites" (pictures of the sprite atlas drawn
// by a sprite generator: {"name": {"generator": name, parameters...}}, colours by theme name),
// and may name a "base" theme whose values it takes and replaces by name (a house's palette over
// the colours every building shares).
class Theme {
public:
    using ColourLookup = std::function<const glm::vec4*(std::string_view name)>;
    // A sprite entry as written, and where ("file:line").
    struct SpriteEntry {
        nlohmann::ordered_json value;
        std::string where;
    };

    // `file` is relative to the content folder; messages name its path and line.
    [[nodiscard]] static Result<Theme> Read(std::string_view file);

    [[nodiscard]] const glm::vec4* Colour(std::string_view name) const;
    [[nodiscard]] const nlohmann::ordered_json* Size(std::string_view name) const;
    // Shared by every field naming it in one reading of the files.
    [[nodiscard]] std::shared_ptr<Material> FindMaterial(std::string_view name) const;
    [[nodiscard]] const std::map<std::string, SpriteEntry, std::less<>>& Sprites() const {
        return sprites_;
    }

    // A colour as files write it: [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb(aa)". A name
    // is looked up with `lookup` when one is given. The text says why not.
    [[nodiscard]] static Result<glm::vec4> ParseColour(const nlohmann::ordered_json& value,
                                                       const ColourLookup& lookup);
    // A material written in place: {"color", "emission", "unlit"}.
    [[nodiscard]] static Result<std::shared_ptr<Material>> ParseMaterial(
        const nlohmann::ordered_json& value, const ColourLookup& lookup);

private:
    // `reading` holds the themes whose bases are being read, so a loop of bases is refused.
    [[nodiscard]] static Result<Theme> Read(std::string_view file,
                                            std::vector<std::string>& reading);

    std::map<std::string, glm::vec4, std::less<>> colours_;
    std::map<std::string, nlohmann::ordered_json, std::less<>> sizes_;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::map<std::string, SpriteEntry, std::less<>> sprites_;
};

}  // namespace engine
