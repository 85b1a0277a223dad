/*
 * Draws a theme's sprite entries through the registered generators and puts the pictures into the
 * engine's SpriteAtlas. Entries already found in the atlas are passed over; for the others the
 * generator is looked up, its parameters are read with the ValueReader, and its pictures are
 * added. Packing comes once at the end. The first entry that fails stops the run, with a message
 * naming the place kept in the entry.
 */
#include "engine/scene/ThemeSprites.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Theme.h"
#include "engine/scene/ValueReader.h"

namespace engine {

Result<void> ThemeSprites::Provide(Engine& engine, const Theme& theme, ValueReader& values) {
    // Returns before GetOrCreate, so a theme without sprites does not bring an atlas into being.
    if (theme.Sprites().empty()) return {};
    SpriteAtlas& atlas = engine.Systems().GetOrCreate<SpriteAtlas>();
    const TypeRegistry& types = engine.Types();
    bool added = false;
    for (const auto& [name, entry] : theme.Sprites()) {
        // An entry that draws one picture is done once that picture is there, a set once noted.
        if (atlas.Find(name) || atlas.HasSet(name)) continue;
        const std::string record = fmt::format("sprite \"{}\"", name);
        // Theme::Read() refuses a sprite without a generator written as a text, so at() and
        // get_ref() find one here.
        const std::string& generatorName =
            entry.value.at("generator").get_ref<const std::string&>();
        const GeneratorInfo* generator = types.FindSpriteGenerator(generatorName);
        if (!generator) {
            std::vector<std::string> names;
            for (const GeneratorInfo* known : types.SpriteGenerators())
                names.push_back(known->name);
            return Result<void>::Fail(
                ErrorAt(entry.where, record,
                        fmt::format("there is no sprite generator \"{}\"; there are {}",
                                    generatorName, fmt::join(names, ", "))));
        }
        // The entry stands alone without a line table, so messages take their line from
        // entry.where instead.
        const JsonDocument document{entry.value, {}};
        GeneratorArgs args;
        if (auto problem = values.ReadArgs(*generator, entry.value, "generator", "",
                                           {document, -1, &theme}, args))
            return Result<void>::Fail(ErrorAt(entry.where, record + problem->where, problem->what));
        Result<std::vector<GeneratedSprite>> drawn = generator->sprite(args, name);
        if (!drawn) return Result<void>::Fail(ErrorAt(entry.where, record, drawn.Error()));
        // Noted only after the generator has succeeded. The note matters for sets, whose pictures
        // may all have names other than the entry's.
        atlas.NoteSet(name);
        for (GeneratedSprite& picture : *drawn) {
            // The first picture of a name wins. For the rest, Add() stands left of the || so that
            // it runs even when added is already true.
            if (atlas.Find(picture.name)) continue;
            // The atlas logs a picture it refuses.
            added = atlas.Add(std::move(picture.name), picture.width, picture.height,
                              std::move(picture.rgba)) ||
                    added;
        }
    }
    if (added && !atlas.Pack())
        return Result<void>::Fail(
            fmt::format("the sprites of the theme do not fit in the sprite atlas"));
    return {};
}

}  // namespace engine
