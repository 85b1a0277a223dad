/*
 * Maps names to font families and loads both weights of a family the first time it is requested.
 */
#include "engine/render/FontLibrary.h"

#include <utility>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

void FontLibrary::Register(std::string name, std::string regularPath, std::string boldPath) {
    // Replaces the whole entry, so the next Get reads the new files; fonts already handed out live
    // on with their holders.
    families_[std::move(name)] =
        Family{std::move(regularPath), std::move(boldPath), nullptr, nullptr, false};
}

std::shared_ptr<Font> FontLibrary::Get(std::string_view name, bool bold) {
    if (families_.find(std::string_view()) == families_.end())
        families_[""] = Family{kDefaultRegular, kDefaultBold, nullptr, nullptr, false};
    auto found = families_.find(name);
    if (found == families_.end()) found = families_.find(std::string_view());
    Family& family = found->second;
    if (!family.tried) {
        // Set before loading, so files that cannot be read are not tried again at every call.
        family.tried = true;
        family.regularFont = Font::Load(family.regular);
        family.boldFont = family.bold.empty() ? family.regularFont : Font::Load(family.bold);
        if (!family.boldFont) family.boldFont = family.regularFont;
    }
    std::shared_ptr<Font> font = bold ? family.boldFont : family.regularFont;
    // A family without a usable font falls back to the default one; the name test stops this after
    // one step.
    if (!font && !name.empty()) return Get("", bold);
    return font;
}

}  // namespace engine
