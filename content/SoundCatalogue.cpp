/*
 * Turns a JSON sound list into a SoundCollection with a child object for each sound whose clip
 * loads. ReadSoundCatalogue parses and checks the whole list before it hands back a filler, so a
 * bad entry is reported before an object is changed. Running the filler calls Fill, which loads
 * the clips and wires up the audio components. BuildSoundCollection does both steps for the
 * default list. SoundCollection::Instance is the state they share: once it is set, neither Fill
 * nor BuildSoundCollection adds anything.
 */
#include "content/SoundCatalogue.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ContentFolder.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/audio/SoundId.h"

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// The kind settles three things in Fill: whether the source loops, whether the fades are switched
// on, and which of the collection's two lists receives the sound.
enum class Kind {
    Effect,      // played once
    LoopEffect,  // an effect that rings until stopped
    Music,       // a background loop, faded in and out
};

// One list entry after its checks: volume lies within 0 to 1, and 0 < minPitch <= maxPitch.
struct Sound {
    std::string clip;  // "<clip>.wav" in the sound folder
    game::SoundId id;
    Kind kind;
    float volume;
    float minPitch;
    float maxPitch;
};

// The fade times are optional in the file; a key that is absent leaves the default given here.
struct Catalogue {
    std::vector<Sound> sounds;
    float fadeIn = 1.5f;
    float fadeOut = 1.0f;
};

void Fill(const Catalogue& catalogue, engine::SceneObject& root) {
    // The catalogue of an earlier scene serves the run: reading every sound again only for the
    // copy to remove itself would slow the load down.
    if (game::SoundCollection::Instance) return;
    auto& collection = root.AddComponent<game::SoundCollection>();
    engine::Scene& scene = root.GetScene();
    for (const Sound& sound : catalogue.sounds) {
        std::shared_ptr<const engine::AudioClip> clip = engine::LoadGeneratedSound(sound.clip);
        // LoadWav has logged which file and why.
        if (!clip) continue;

        engine::SceneObject& object = scene.CreateObject(sound.clip, &root.GetTransform());
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetClip(std::move(clip));
        // LoopEffect and Music both loop; an Effect ends with its clip.
        source.SetLoop(sound.kind != Kind::Effect);
        auto& sfx = object.AddComponent<game::PlaySfx>();
        sfx.source = &source;
        sfx.defaultVolume = sound.volume;
        sfx.minPitch = sound.minPitch;
        sfx.maxPitch = sound.maxPitch;
        sfx.playOnAwake = false;
        const bool music = sound.kind == Kind::Music;
        // The fade times below are copied to effects as well, but these two flags are set for
        // Music alone.
        sfx.UseInFadeEffect = music;
        sfx.UseOutFadeEffect = music;
        sfx.fadeInTime = catalogue.fadeIn;
        sfx.fadeOutTime = catalogue.fadeOut;

        (music ? collection.bgLoopSounds : collection.collection)
            .push_back(game::SoundItem{sound.id, {&sfx}});
    }
}

// Leaves `out` untouched and returns false when the value is not a finite number. Callers chain it
// with range tests in one condition, which works because `out` is written before the next test
// reads it.
bool Number(const Json& value, float& out) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) return false;
    out = value.get<float>();
    return true;
}

}  // namespace

// Checks run from the top of the file down and stop at the first problem, so one call reports one
// error. Nothing is loaded or created here; clip names are only checked for being non-empty text,
// and a missing clip shows up later, in Fill.
engine::Result<engine::GeneratorInfo::ObjectFiller> ReadSoundCatalogue(engine::Engine& engine,
                                                                       std::string_view file) {
    using R = engine::Result<engine::GeneratorInfo::ObjectFiller>;
    const std::string path = engine::ContentFolder::Current().PathOf(file);
    engine::Result<std::string> text = engine::ContentFolder::Current().Read(file);
    if (!text) return R::Fail(text.Error());
    engine::Result<engine::JsonDocument> parsed =
        engine::JsonReader::ParseWithLines(*text, path, {});
    if (!parsed) return R::Fail(parsed.Error());
    const engine::JsonDocument& document = *parsed;
    // Takes a JSON pointer such as "/sounds/2/volume" and puts the file's path and the line found
    // for that pointer in front of the problem.
    const auto fail = [&](const std::string& pointer, const std::string& problem) {
        return R::Fail(
            engine::ErrorAt(fmt::format("{}:{}", path, document.LineOf(pointer)), "", problem));
    };
    // Ids are matched by name through the type registry, so the SoundId enum must be registered
    // before a list is read.
    const engine::EnumInfo* ids = engine.Types().FindEnum(typeid(game::SoundId));
    if (!ids) return fail("", "the game's sound ids are not registered");

    const Json& root = document.root;
    if (!root.is_object() || !root.contains("sounds") || !root.at("sounds").is_array())
        return fail("", "a sound list is {\"musicFadeIn\", \"musicFadeOut\", \"sounds\": [...]}");
    Catalogue catalogue;
    for (const auto& [key, value] : root.items()) {
        if (key == "sounds") continue;
        float* target = key == "musicFadeIn"    ? &catalogue.fadeIn
                        : key == "musicFadeOut" ? &catalogue.fadeOut
                                                : nullptr;
        // An unknown key is an error and not skipped; otherwise a misspelt "musicFadeIn" would
        // quietly leave the default of 1.5 seconds in force.
        if (!target) return fail("/" + key, fmt::format("unknown key \"{}\"", key));
        // Zero is accepted. A negative number has already been stored when it is rejected, which
        // does no harm because the failure discards the whole catalogue.
        if (!Number(value, *target) || *target < 0.0f)
            return fail("/" + key, key + " is a number of seconds");
    }
    const Json& sounds = root.at("sounds");
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Json& entry = sounds[i];
        // The index is zero-based, so the third sound is reported under "/sounds/2".
        const std::string at = fmt::format("/sounds/{}", i);
        const std::string shape =
            "a sound is {\"id\", \"clip\", \"kind\", \"volume\", \"pitch\": [min, max]}";
        if (!entry.is_object()) return fail(at, shape);
        for (const auto& [key, value] : entry.items()) {
            if (key != "id" && key != "clip" && key != "kind" && key != "volume" && key != "pitch")
                return fail(at + "/" + key, fmt::format("unknown key \"{}\"; {}", key, shape));
        }
        Sound sound{};
        const Json* id = entry.contains("id") ? &entry.at("id") : nullptr;
        // An absent id, one that is not text and a name the enum lacks all end as nullopt, so the
        // single test below covers the three cases.
        const std::optional<int> number =
            id && id->is_string() ? ids->ValueOf(id->get<std::string>()) : std::nullopt;
        if (!number) return fail(at + "/id", "the id is one of the game's SoundId names");
        sound.id = static_cast<game::SoundId>(*number);
        if (!entry.contains("clip") || !entry.at("clip").is_string() ||
            entry.at("clip").get_ref<const std::string&>().empty())
            return fail(at + "/clip", "the clip is a generated sound's name");
        sound.clip = entry.at("clip").get<std::string>();
        const std::string kind = entry.value("kind", "");
        if (kind == "Effect")
            sound.kind = Kind::Effect;
        else if (kind == "LoopEffect")
            sound.kind = Kind::LoopEffect;
        else if (kind == "Music")
            sound.kind = Kind::Music;
        else
            return fail(at + "/kind", "the kind is Effect, LoopEffect or Music");
        // The presence test must come first, since at() throws on a missing key. Both ends of the
        // range are allowed.
        if (!entry.contains("volume") || !Number(entry.at("volume"), sound.volume) ||
            sound.volume < 0.0f || sound.volume > 1.0f)
            return fail(at + "/volume", "the volume is a number from 0 to 1");
        // A missing pitch becomes a null value, which fails the array test, so the key is
        // required. The size is tested before the elements are read. [1, 1] passes and gives a
        // fixed pitch, [0.9, 1.1] passes, and [1.1, 0.9] and [0, 1] fail.
        const Json pitch = entry.value("pitch", Json());
        if (!pitch.is_array() || pitch.size() != 2 || !Number(pitch[0], sound.minPitch) ||
            !Number(pitch[1], sound.maxPitch) || sound.minPitch <= 0.0f ||
            sound.minPitch > sound.maxPitch)
            return fail(at + "/pitch", "the pitch is [lowest, highest], above 0");
        catalogue.sounds.push_back(std::move(sound));
    }
    // The catalogue is captured by value because the filler is run after this function's locals
    // are gone.
    return engine::GeneratorInfo::ObjectFiller(
        [catalogue](engine::SceneObject& root) { Fill(catalogue, root); });
}

void BuildSoundCollection(engine::Scene& scene) {
    // Tested here as well as in Fill, so that a later call neither reads the file again nor leaves
    // an empty object in the scene.
    if (game::SoundCollection::Instance) return;
    engine::Result<engine::GeneratorInfo::ObjectFiller> filler =
        ReadSoundCatalogue(scene.GetEngine(), "data/sounds.json");
    engine::SceneObject& root = scene.CreateObject("SoundCollection");
    if (!filler) {
        engine::Log::Error("{}", filler.Error());
        return;
    }
    (*filler)(root);
}

}  // namespace content
