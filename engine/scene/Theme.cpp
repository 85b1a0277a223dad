/*
 * Reads theme files into maps of named colours, sizes, materials and sprite entries, and turns
 * JSON colours and materials into engine values. Read() checks the section names, reads the base
 * theme if there is one, and then lays the file's own entries over the inherited ones. Colours are
 * handled before materials because material colours may be names. The chain of files whose bases
 * are being read travels through the recursion to stop loops. Problems come back as failed Results
 * that carry the file and, once it is parsed, the line.
 */
#include "engine/scene/Theme.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/JsonReader.h"
#include "engine/platform/ContentFolder.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// Each letter range is offset by 10, so 'b' gives 1 + 10 = 11 in either case. Other characters
// give nullopt, which makes FromHex() refuse the whole text.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Expects the caller to have seen the leading '#', as only the length and the digits are checked
// here. "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, and alpha keeps its starting
// value of 1.
std::optional<glm::vec4> FromHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    glm::vec4 colour(1.0f);
    // Seven characters give channels 0 to 2, since 2 * 2 + 1 = 5 is below 7 and 3 * 2 + 1 = 7 is
    // not. Nine characters add channel 3, the alpha.
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const auto high = HexDigit(text[1 + channel * 2]);
        const auto low = HexDigit(text[2 + channel * 2]);
        if (!high || !low) return std::nullopt;
        colour[static_cast<int>(channel)] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return colour;
}

}  // namespace

Result<glm::vec4> Theme::ParseColour(const nlohmann::ordered_json& value,
                                     const ColourLookup& lookup) {
    using R = Result<glm::vec4>;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // A text that starts with '#' is taken as hex and is never looked up, so a theme colour
        // named that way could not be reached from here.
        if (!text.empty() && text[0] == '#') {
            if (const auto colour = FromHex(text)) return *colour;
            return R::Fail(fmt::format("\"{}\" is not a colour: write #rrggbb or #rrggbbaa", text));
        }
        // An empty lookup means names are not allowed in this place; a name then ends in the
        // failure below.
        if (lookup) {
            if (const glm::vec4* colour = lookup(text)) return *colour;
        }
        return R::Fail(fmt::format("no colour is named \"{}\" in the theme", text));
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Starting from 1 leaves a colour written with three channels opaque.
        glm::vec4 colour(1.0f);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number() || !std::isfinite(value[i].get<double>()))
                return R::Fail("a colour's channels are numbers from 0 to 1");
            colour[static_cast<int>(i)] = value[i].get<float>();
        }
        return colour;
    }
    return R::Fail("a colour is [r, g, b], [r, g, b, a], \"#rrggbb\" or a theme colour's name");
}

Result<std::shared_ptr<Material>> Theme::ParseMaterial(const nlohmann::ordered_json& value,
                                                       const ColourLookup& lookup) {
    using R = Result<std::shared_ptr<Material>>;
    if (!value.is_object())
        return R::Fail(
            "a material is written as {\"color\": ..., \"emission\": ..., \"unlit\": ...}");
    auto material = std::make_shared<Material>();
    // Keys that are not written leave the new Material's own defaults in place, and an empty
    // object is a valid material.
    for (const auto& [key, field] : value.items()) {
        if (key == "color" || key == "emission") {
            Result<glm::vec4> colour = ParseColour(field, lookup);
            if (!colour) return R::Fail(fmt::format("{}: {}", key, colour.Error()));
            // Emission keeps only red, green and blue; an alpha written for it is accepted and
            // dropped.
            if (key == "color")
                material->color = *colour;
            else
                material->emission = glm::vec3(*colour);
        } else if (key == "unlit") {
            if (!field.is_boolean()) return R::Fail("unlit: true or false");
            material->unlit = field.get<bool>();
        } else {
            return R::Fail(
                fmt::format("a material has no \"{}\"; it has color, emission and unlit", key));
        }
    }
    return material;
}

Result<Theme> Theme::Read(std::string_view file) {
    // A fresh chain for each outer call; the private overload fills it while it follows the bases.
    std::vector<std::string> reading;
    return Read(file, reading);
}

Result<Theme> Theme::Read(std::string_view file, std::vector<std::string>& reading) {
    using R = Result<Theme>;
    const std::string path = ContentFolder::Current().PathOf(file);
    // Checked before the file is opened, or a loop would recurse without end. If A has base B and
    // B has base A, the chain holds A and B when A is asked for again, and that third call fails
    // here. Names are compared as the files write them.
    if (std::find(reading.begin(), reading.end(), file) != reading.end())
        return R::Fail(ErrorAt(path, "", "the theme is its own base"));
    Result<std::string> text = ContentFolder::Current().Read(file);
    if (!text) return R::Fail(text.Error());
    Result<JsonDocument> parsed = JsonReader::ParseWithLines(*text, path, {});
    if (!parsed) return R::Fail(parsed.Error());
    const JsonDocument& document = *parsed;
    // Turns a JSON pointer such as "/colors/wall" into "path:line" for the message, so each check
    // below only has to name the entry at fault.
    const auto fail = [&](const std::string& pointer, const std::string& problem) {
        return R::Fail(ErrorAt(fmt::format("{}:{}", path, document.LineOf(pointer)), "", problem));
    };
    if (!document.root.is_object())
        return fail("", "a theme is an object of colors, sizes, materials and sprites");

    Theme theme;
    // Holds a reference to the theme, not a copy, so it also finds the base's colours moved in
    // below and the colours this file adds before its materials are read.
    const ColourLookup ownColours = [&theme](std::string_view name) { return theme.Colour(name); };
    // All section names are checked before the base is read, so a misspelt section is reported
    // rather than skipped by the loop over known sections.
    for (const auto& [section, entries] : document.root.items()) {
        if (section != "base" && section != "colors" && section != "sizes" &&
            section != "materials" && section != "sprites")
            return fail("/" + JsonReader::PointerStep(section),
                        fmt::format("unknown section \"{}\"; a theme has base, colors, sizes, "
                                    "materials and sprites",
                                    section));
    }
    // A base theme's values come first; this theme's own replace those of the same name.
    if (document.root.contains("base")) {
        const nlohmann::ordered_json& base = document.root.at("base");
        if (!base.is_string()) return fail("/base", "the base is a theme file's path");
        reading.emplace_back(file);
        Result<Theme> inherited = Read(base.get_ref<const std::string&>(), reading);
        // Popped before the result is looked at, so the chain is restored on success and on
        // failure alike.
        reading.pop_back();
        if (!inherited)
            return R::Fail(fmt::format("{} (the base of {}:{})", inherited.Error(), path,
                                       document.LineOf("/base")));
        // The base arrives fully read: its materials already hold colour values. A file that
        // replaces the colour "wall" therefore does not recolour a material inherited from the
        // base that named "wall"; it has to write that material again.
        theme = std::move(*inherited);
    }
    // Colours first, so materials can name them wherever the sections stand in the file.
    for (const std::string section : {"colors", "sizes", "materials", "sprites"}) {
        if (!document.root.contains(section)) continue;
        const nlohmann::ordered_json& entries = document.root.at(section);
        const std::string pointer = "/" + section;
        if (!entries.is_object()) return fail(pointer, section + " is an object of named values");
        for (const auto& [name, value] : entries.items()) {
            const std::string at = pointer + "/" + JsonReader::PointerStep(name);
            if (section == "colors") {
                // The empty lookup keeps one theme colour from being defined by another's name.
                Result<glm::vec4> colour = ParseColour(value, {});
                if (!colour)
                    return fail(at, fmt::format("colour \"{}\": {}", name, colour.Error()));
                theme.colours_[name] = *colour;
            } else if (section == "sizes") {
                // A single number or a list with at least one element passes, and each element
                // must be a number. An empty list keeps the false set here and is refused.
                bool numbers = value.is_number();
                if (value.is_array() && !value.empty()) {
                    numbers = true;
                    for (const auto& element : value) numbers = numbers && element.is_number();
                }
                if (!numbers)
                    return fail(at,
                                fmt::format("size \"{}\" is a number or a list of numbers", name));
                // Kept as JSON because the field that uses the size decides how it is read: [1, 2]
                // suits a two-part vector but not a single number.
                theme.sizes_[name] = value;
            } else if (section == "sprites") {
                // Drawn by the scene reader, which knows the generators.
                if (!value.is_object() || !value.contains("generator") ||
                    !value.at("generator").is_string())
                    return fail(at, fmt::format("sprite \"{}\" is {{\"generator\": name, "
                                                "parameters...}}",
                                                name));
                // The place is stored with the entry because the document's line table is gone by
                // the time the sprite is drawn.
                theme.sprites_[name] = {value, fmt::format("{}:{}", path, document.LineOf(at))};
            } else {
                Result<std::shared_ptr<Material>> material = ParseMaterial(value, ownColours);
                if (!material)
                    return fail(at, fmt::format("material \"{}\": {}", name, material.Error()));
                theme.materials_[name] = *material;
            }
        }
    }
    return theme;
}

// The pointer leads into the map, so it is good only while this theme lives and keeps the entry.
// Null means there is no such name.
const glm::vec4* Theme::Colour(std::string_view name) const {
    const auto found = colours_.find(name);
    return found == colours_.end() ? nullptr : &found->second;
}

const nlohmann::ordered_json* Theme::Size(std::string_view name) const {
    const auto found = sizes_.find(name);
    return found == sizes_.end() ? nullptr : &found->second;
}

std::shared_ptr<Material> Theme::FindMaterial(std::string_view name) const {
    const auto found = materials_.find(name);
    return found == materials_.end() ? nullptr : found->second;
}

}  // namespace engine
