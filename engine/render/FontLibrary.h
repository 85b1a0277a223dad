#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font;

// The fonts of one engine by name, each read and baked on first use. Texts find it through
// the engine's systems (`Systems().GetOrCreate<FontLibrary>()`), so the glyph atlases of one
// engine are never shared with another. Main thread only.
class FontLibrary {
public:
    // The registered font of that name in that weight; unknown and empty names give the
    // default font (DejaVu Sans), whose bold is DejaVu Sans Bold. Null only when no font file
    // can be read at all (logged).
    [[nodiscard]] std::shared_ptr<Font> Get(std::string_view name, bool bold);
    // Makes `name` mean these files (the bold one may be empty: bold then uses the regular one).
    void Register(std::string name, std::string regularPath, std::string boldPath);

private:
    struct Family {
        std::string regular;
        std::string bold;
        std::shared_ptr<Font> regularFont;
        std::shared_ptr<Font> boldFont;
        bool tried = false;
    };

    std::map<std::string, Family, std::less<>> families_;
};

}  // namespace engine
