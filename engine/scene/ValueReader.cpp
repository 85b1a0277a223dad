/*
 * Turns JSON values into typed SceneValues, led by the ValueType of the field being set. Read() is
 * the centre: it handles plain kinds itself and hands links, listeners, records, meshes and named
 * sizes to helpers, several of which call Read() again for nested values. A Site carries the
 * document, context and theme down through the recursion. Problems travel back up, each level
 * putting its own step in front of the path. Sounds, controllers and meshes are kept in caches, so
 * equal requests to one reader share one object.
 */
#include "engine/scene/ValueReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/ControllerReader.h"
#include "engine/scene/Theme.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Problem = ValueReader::Problem;

// The readable path starts empty; lists, records and generator arguments put their own step in
// front as the problem passes up through them.
std::optional<Problem> Wrong(const std::string& pointer, std::string what) {
    return Problem{pointer, "", std::move(what)};
}

// Builds JSON pointers, the form document.LineOf() takes: element 2 of "/points" is "/points/2".
std::string Child(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

std::string Child(const std::string& pointer, std::string_view key) {
    return pointer + "/" + JsonReader::PointerStep(key);
}

// The type is tested first because get<double>() throws on a text or a list.
bool FiniteNumber(const Json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

// Fills `count` floats from a list of numbers.
bool Numbers(const Json& value, int count, float* out) {
    // The length must match exactly; neither missing nor extra elements are tolerated.
    if (!value.is_array() || static_cast<int>(value.size()) != count) return false;
    for (int i = 0; i < count; ++i) {
        if (!FiniteNumber(value[static_cast<std::size_t>(i)])) return false;
        // A failure further on leaves the earlier floats written, so a caller must not use the
        // output after false.
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

// The vector type decides the count: glm::vec3 has length 3, so three floats are written from x
// onwards, which relies on glm laying its components out one after another. The shape text is the
// whole message when the list does not fit.
template <class V>
std::optional<Problem> ReadVector(const Json& value, const std::string& pointer, const char* shape,
                                  SceneValue& out) {
    V vector(0.0f);
    if (!Numbers(value, V::length(), &vector.x)) return Wrong(pointer, shape);
    out.data = vector;
    return std::nullopt;
}

// Picks the argument's type from how the JSON is written: 3 becomes an int, 3.0 a float. Null,
// lists and objects have no argument form and give nullopt.
std::optional<MethodArg> ArgumentOf(const Json& value) {
    if (value.is_boolean()) return MethodArg(value.get<bool>());
    if (value.is_string()) return MethodArg(value.get<std::string>());
    // Must come before the test for any number, or whole numbers would turn into floats. One
    // outside int, such as 3000000000, is refused rather than passed on as a float.
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return MethodArg(static_cast<int>(number));
        return std::nullopt;
    }
    if (FiniteNumber(value)) return MethodArg(value.get<float>());
    return std::nullopt;
}

}  // namespace

ValueReader::ValueReader(Engine& engine, TemplateSource templates)
    : engine_(engine), types_(engine.Types()), templates_(std::move(templates)) {}

// Returns nullopt on success and a Problem otherwise. The output is written only as the last step
// before success, so after a problem it still holds what it held before.
std::optional<Problem> ValueReader::Read(const ValueType& type, const Json& value,
                                         const std::string& pointer, const Site& site,
                                         SceneValue& out) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (!value.is_boolean()) return Wrong(pointer, "expects true or false");
            out.data = value.get<bool>();
            return std::nullopt;
        case ValueKind::Text:
            if (!value.is_string()) return Wrong(pointer, "expects a text in quotes");
            out.data = value.get<std::string>();
            return std::nullopt;
        case ValueKind::Int:
        case ValueKind::Float:
        case ValueKind::Vector2:
        case ValueKind::Vector3:
        case ValueKind::Vector4:
            // A text where numbers are expected is the name of a theme size. Any other value of
            // these kinds goes on to the second switch.
            if (value.is_string()) return ReadNamed(type, value, pointer, site, out);
            break;
        default:
            break;
    }
    switch (type.kind) {
        case ValueKind::Int: {
            // Goes by how the number is written: 2 passes, while 2.0 is a floating-point value in
            // JSON and is refused.
            if (!value.is_number_integer()) return Wrong(pointer, "expects a whole number");
            // Read as 64 bits first so the range can be checked before narrowing; 2147483648 is
            // refused instead of wrapping to a negative int.
            const auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max())
                return Wrong(pointer, "is too large for a whole number");
            out.data = static_cast<int>(number);
            return std::nullopt;
        }
        case ValueKind::Float:
            if (!FiniteNumber(value)) return Wrong(pointer, "expects a number");
            out.data = value.get<float>();
            return std::nullopt;
        case ValueKind::Vector2:
            return ReadVector<glm::vec2>(value, pointer, "expects [x, y]", out);
        case ValueKind::Vector3:
            return ReadVector<glm::vec3>(value, pointer, "expects [x, y, z]", out);
        case ValueKind::Vector4:
            return ReadVector<glm::vec4>(value, pointer, "expects [x, y, z, w]", out);
        case ValueKind::Colour: {
            const Theme* theme = site.theme;
            // The lookup is given even without a theme and then finds nothing, so a colour name in
            // such a file fails with ParseColour()'s message about the unknown name.
            Result<glm::vec4> colour = Theme::ParseColour(value, [theme](std::string_view name) {
                return theme ? theme->Colour(name) : nullptr;
            });
            if (!colour) return Wrong(pointer, colour.Error());
            out.data = *colour;
            return std::nullopt;
        }
        case ValueKind::Enum: {
            const EnumInfo* info = types_.FindEnum(type.target);
            if (!info) return Wrong(pointer, "the field's enumeration is not registered");
            // Only names are accepted; the number behind a name cannot be written in the file.
            if (!value.is_string())
                return Wrong(pointer, fmt::format("expects one of the {} names", info->name));
            const std::string& name = value.get_ref<const std::string&>();
            const std::optional<int> number = info->ValueOf(name);
            if (!number) {
                std::vector<std::string> names;
                for (const auto& entry : info->values) names.push_back(entry.first);
                return Wrong(pointer, fmt::format("\"{}\" is not a {}; it is one of {}", name,
                                                  info->name, fmt::join(names, ", ")));
            }
            // Stored as a plain int, the same form the Int kind produces.
            out.data = *number;
            return std::nullopt;
        }
        case ValueKind::Object:
        case ValueKind::Component: {
            ObjectLink link;
            // Both kinds are only recorded as a link here. No object is looked up, and nothing
            // checks that it has the wanted component.
            if (auto problem = ReadLink(value, pointer, site, link)) return problem;
            out.data = std::move(link);
            return std::nullopt;
        }
        case ValueKind::Template: {
            if (value.is_null()) {
                // Null is a valid way to write no template and gives an empty one.
                out.data = Template();
                return std::nullopt;
            }
            if (!value.is_string())
                return Wrong(pointer, "expects a template file's path or a template's name");
            // The lookup of paths and names belongs to the callback handed to the constructor; it
            // receives the theme as well, which may be null.
            Result<Template> source = templates_(value.get_ref<const std::string&>(), site.theme);
            if (!source) return Wrong(pointer, source.Error());
            out.data = std::move(*source);
            return std::nullopt;
        }
        case ValueKind::Sprite: {
            if (!value.is_string()) return Wrong(pointer, "expects a sprite's name");
            const std::string& name = value.get_ref<const std::string&>();
            // Sprites can only be checked once the atlas holds the game's pictures.
            const SpriteAtlas* atlas = engine_.Systems().Get<SpriteAtlas>();
            // An empty name passes as it is, and so does any name while there is no atlas or the
            // atlas is empty. A misspelt name is therefore caught only once pictures have been
            // added.
            if (!name.empty() && atlas && atlas->Count() > 0 && !atlas->Find(name))
                return Wrong(pointer, fmt::format("the sprite atlas has no sprite \"{}\"", name));
            out.data = name;
            return std::nullopt;
        }
        case ValueKind::Clip: {
            if (value.is_null()) {
                out.data = std::shared_ptr<void>();
                return std::nullopt;
            }
            if (!value.is_string()) return Wrong(pointer, "expects a sound's name");
            const std::string& name = value.get_ref<const std::string&>();
            // Fields that name the same sound share one clip. A sound that fails to load is not
            // stored, so the next field naming it tries again.
            auto cached = clips_.find(name);
            if (cached == clips_.end()) {
                std::shared_ptr<const AudioClip> clip = LoadGeneratedSound(name);
                if (!clip)
                    return Wrong(pointer, fmt::format("there is no sound \"{}\" in {}", name,
                                                      SoundFolder()));
                // The const is cast away because a shared_ptr to a const clip does not convert to
                // the shared_ptr<void> that values hold.
                cached =
                    clips_.emplace(name, std::const_pointer_cast<AudioClip>(std::move(clip))).first;
            }
            out.data = cached->second;
            return std::nullopt;
        }
        case ValueKind::Mesh:
            return ReadMesh(value, pointer, site, out);
        case ValueKind::Material: {
            if (value.is_null()) {
                out.data = std::shared_ptr<void>();
                return std::nullopt;
            }
            const Theme* theme = site.theme;
            if (value.is_string()) {
                const std::string& name = value.get_ref<const std::string&>();
                // A named material is the theme's own object, so all fields naming it point to the
                // same one and a change through one shows in the others. A material written in
                // place is parsed into a new object for each field.
                std::shared_ptr<Material> material = theme ? theme->FindMaterial(name) : nullptr;
                if (!material)
                    return Wrong(pointer,
                                 fmt::format("no material is named \"{}\" in the theme", name));
                // Held as shared_ptr<void>, which still destroys it as a Material because the
                // control block remembers the type.
                out.data = std::shared_ptr<void>(std::move(material));
                return std::nullopt;
            }
            Result<std::shared_ptr<Material>> material = Theme::ParseMaterial(
                value,
                [theme](std::string_view name) { return theme ? theme->Colour(name) : nullptr; });
            if (!material) return Wrong(pointer, material.Error());
            out.data = std::shared_ptr<void>(std::move(*material));
            return std::nullopt;
        }
        case ValueKind::Controller: {
            if (value.is_null()) {
                out.data = std::shared_ptr<void>();
                return std::nullopt;
            }
            if (!value.is_string()) return Wrong(pointer, "expects an animator controller file");
            const std::string& file = value.get_ref<const std::string&>();
            // Cached by the file name as written, as for sounds: one reading serves all fields
            // naming the file, and a failed reading is not kept.
            auto cached = controllers_.find(file);
            if (cached == controllers_.end()) {
                Result<std::shared_ptr<const AnimatorController>> controller =
                    ControllerReader::Read(file);
                if (!controller) return Wrong(pointer, controller.Error());
                cached = controllers_
                             .emplace(file, std::const_pointer_cast<AnimatorController>(
                                                std::move(*controller)))
                             .first;
            }
            out.data = cached->second;
            return std::nullopt;
        }
        case ValueKind::LayerMask:
            return ReadLayerMask(value, pointer, out);
        case ValueKind::Listener:
            return ReadListener(type, value, pointer, site, out);
        case ValueKind::Record:
            return ReadRecord(type, value, pointer, site, out);
        case ValueKind::List: {
            if (!value.is_array()) return Wrong(pointer, "expects a list [ ... ]");
            // A negative length means a list of any size; otherwise the count must match exactly.
            if (type.length >= 0 && value.size() != static_cast<std::size_t>(type.length))
                return Wrong(pointer, fmt::format("expects a list of {}", type.length));
            SceneList list;
            for (std::size_t i = 0; i < value.size(); ++i) {
                SceneValue element;
                if (auto problem =
                        Read(*type.element, value[i], Child(pointer, i), site, element)) {
                    // Steps are put in front from the inside out. If the field x fails in element
                    // 2 of a list field points, the path grows from ".x" to "[2].x" and then to
                    // ".points[2].x" in the enclosing record.
                    problem->where = fmt::format("[{}]{}", i, problem->where);
                    return problem;
                }
                list.push_back(std::move(element));
            }
            out.data = std::move(list);
            return std::nullopt;
        }
        default:
            break;
    }
    // Reached by kinds that have no case above.
    return Wrong(pointer, "has a type scene files cannot set");
}

// Expects a text, which Read() has checked. The size is read as if it stood in the field itself,
// so the field's type still decides: a size [1, 2] used for a Float fails with the usual "expects
// a number", with the size's name put in front.
std::optional<Problem> ValueReader::ReadNamed(const ValueType& type, const Json& value,
                                              const std::string& pointer, const Site& site,
                                              SceneValue& out) {
    const std::string& name = value.get_ref<const std::string&>();
    if (!site.theme)
        return Wrong(pointer,
                     fmt::format("names the size \"{}\", but the file names no theme", name));
    const Json* size = site.theme->Size(name);
    if (!size) return Wrong(pointer, fmt::format("no size is named \"{}\" in the theme", name));
    // The theme is left out of the site passed on, so a size cannot lead to another size. The
    // pointer stays that of the field using the name, so the reported line is where it is used,
    // not where the theme defines it.
    if (auto problem = Read(type, *size, pointer, {site.document, site.context, nullptr}, out)) {
        problem->what = fmt::format("the theme's size \"{}\" {}", name, problem->what);
        return problem;
    }
    return std::nullopt;
}

std::optional<Problem> ValueReader::ReadLayerMask(const Json& value, const std::string& pointer,
                                                  SceneValue& out) {
    const std::string shape =
        "layers are a list of layer names, or {\"except\": [names]} for all the others";
    const bool except = value.is_object();
    // The object form takes "except" and nothing else, so a stray second key is reported instead
    // of ignored.
    if (except && (value.size() != 1 || !value.contains("except"))) return Wrong(pointer, shape);
    const Json& names = except ? value.at("except") : value;
    const std::string at = except ? Child(pointer, "except") : pointer;
    if (!names.is_array()) return Wrong(at, shape);
    // One bit for each layer. Layers 0 and 3 give 1 | 8 = 9. With "except" the bits are flipped at
    // the end, so the same two give ~9, which is every layer but those. An empty list gives no
    // layers, and an empty "except" gives all 32 bits.
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An element that is not a text takes the same path as an unknown name, so both get the
        // message below.
        const int layer =
            names[i].is_string() ? Layers::NameToLayer(names[i].get<std::string>()) : -1;
        // Builds the Problem directly because the index has to appear in the readable path, which
        // Wrong() leaves empty.
        if (layer < 0)
            return Problem{Child(at, i), fmt::format("[{}]", i), "expects the name of a layer"};
        mask |= 1u << layer;
    }
    // Carried as an int with the same bits, so a mask with the top bit set shows as a negative
    // number: ~9 becomes -10.
    out.data = static_cast<int>(except ? ~mask : mask);
    return std::nullopt;
}

std::optional<Problem> ValueReader::ReadLink(const Json& value, const std::string& pointer,
                                             const Site& site, ObjectLink& out) {
    // Clears whatever the caller passed in. A null then leaves the link in its default state,
    // while each of the accepted forms below marks it as not empty.
    out = ObjectLink{};
    if (value.is_null()) return std::nullopt;
    // {"scene": path}: an object of the scene the file's objects are placed in, found when they
    // are built.
    if (value.is_object() && value.size() == 1 && value.contains("scene")) {
        const Json& path = value.at("scene");
        if (!path.is_string() || path.get_ref<const std::string&>().empty())
            return Wrong(Child(pointer, "scene"), "expects the path of an object of the scene");
        // Only the path is kept; whether such an object exists is not known at this point.
        out.empty = false;
        out.scenePath = path.get<std::string>();
        return std::nullopt;
    }
    // {"sceneComponent": type}: the first component of that type in the scene the file's
    // objects are placed in, wherever it is.
    if (value.is_object() && value.size() == 1 && value.contains("sceneComponent")) {
        const Json& name = value.at("sceneComponent");
        const TypeInfo* type =
            name.is_string() ? types_.Find(name.get_ref<const std::string&>()) : nullptr;
        // Records are registered types too, but they are not components, so they are refused along
        // with unknown names.
        if (!type || type->record)
            return Wrong(Child(pointer, "sceneComponent"),
                         "expects the name of a component type (prowl --list-components lists "
                         "them)");
        out.empty = false;
        // The registered name is stored, and the line is taken now while the document is at hand.
        out.sceneType = type->name;
        out.line = site.document.LineOf(pointer);
        return std::nullopt;
    }
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        return Wrong(pointer,
                     "expects an object's path, such as \"Canvas/Panel/okBtn\", {\"scene\": path} "
                     "for an object of the scene the file is placed in, {\"sceneComponent\": "
                     "type} for the scene's component of that type, or null for none");
    // The path is not followed here. The context and the line go with it, so that it can be
    // resolved and reported once the document's objects are known.
    out.empty = false;
    out.path = value.get<std::string>();
    out.context = site.context;
    out.line = site.document.LineOf(pointer);
    return std::nullopt;
}

std::optional<Problem> ValueReader::ReadListener(const ValueType& /*type*/, const Json& value,
                                                 const std::string& pointer, const Site& site,
                                                 SceneValue& out) {
    // Both required keys are checked up front, so the loop below only has to judge what each key
    // holds. The argument may be left out.
    if (!value.is_object() || !value.contains("target") || !value.contains("method"))
        return Wrong(
            pointer,
            "a listener is {\"target\": object path, \"method\": name, \"argument\": value}");
    ListenerValue listener;
    for (const auto& [key, field] : value.items()) {
        const std::string at = Child(pointer, key);
        if (key == "target") {
            if (auto problem = ReadLink(field, at, site, listener.target)) return problem;
            // ReadLink() accepts null as no object, which suits a field but leaves a listener with
            // nothing to call.
            if (listener.target.empty) return Wrong(at, "a listener needs a target");
            // Its method is checked against the target's components (or type) as the file is
            // read.
            if (!listener.target.scenePath.empty())
                return Wrong(at,
                             "a listener's target is an object of the same file, or "
                             "{\"sceneComponent\": type}");
        } else if (key == "method") {
            if (!field.is_string() || field.get_ref<const std::string&>().empty())
                return Wrong(at, "expects the method's name");
            listener.method = field.get<std::string>();
        } else if (key == "argument") {
            const std::optional<MethodArg> argument = ArgumentOf(field);
            // Covers a whole number outside the range of int as well as a null, a list or an
            // object.
            if (!argument) return Wrong(at, "an argument is a number, a text, true or false");
            listener.argument = *argument;
        } else {
            return Wrong(at, fmt::format("a listener has no \"{}\"; it has target, method and "
                                         "argument",
                                         key));
        }
    }
    out.data = std::move(listener);
    return std::nullopt;
}

std::optional<Problem> ValueReader::ReadRecord(const ValueType& type, const Json& value,
                                               const std::string& pointer, const Site& site,
                                               SceneValue& out) {
    // The type's target is the record's registered name; the TypeInfo found by it supplies the
    // fields and their types.
    const TypeInfo* record = types_.Find(type.target);
    if (!record) return Wrong(pointer, "the field's record type is not registered");
    if (!value.is_object())
        return Wrong(pointer,
                     fmt::format("a {} is written as {{\"field\": value, ...}}", record->name));
    // Looks for unknown keys first. The loop that reads values walks the record's fields and not
    // the file's keys, so without this pass a misspelt field would be dropped without a word.
    for (const auto& [key, field] : value.items()) {
        if (!types_.FindField(*record, key)) {
            std::vector<std::string> names;
            for (const FieldInfo* known : types_.FieldsOf(*record)) names.push_back(known->name);
            return Wrong(Child(pointer, key),
                         fmt::format("a {} has no field \"{}\"; it has {}", record->name, key,
                                     fmt::join(names, ", ")));
        }
    }
    RecordValue result;
    // In the record's own field order, as for components.
    for (const FieldInfo* field : types_.FieldsOf(*record)) {
        // Fields the file does not write get no entry at all, so the result holds only what was
        // set, not a full record.
        if (!value.contains(field->name)) continue;
        RecordEntry entry;
        entry.field = field;
        if (auto problem = Read(field->type, value.at(field->name), Child(pointer, field->name),
                                site, entry.value)) {
            // Adds this field's step in front of what the nested read reported, so "[1]" becomes
            // ".points[1]".
            problem->where = "." + field->name + problem->where;
            return problem;
        }
        result.fields.push_back(std::move(entry));
    }
    out.data = std::move(result);
    return std::nullopt;
}

// Accepts null for no mesh, a generator's bare name, or an object holding the name and its
// parameters. The generator runs only when the cache has no mesh for the same request.
std::optional<Problem> ValueReader::ReadMesh(const Json& value, const std::string& pointer,
                                             const Site& site, SceneValue& out) {
    if (value.is_null()) {
        out.data = std::shared_ptr<void>();
        return std::nullopt;
    }
    std::string name;
    if (value.is_string()) {
        name = value.get<std::string>();
    } else if (value.is_object() && value.contains("mesh") && value.at("mesh").is_string()) {
        name = value.at("mesh").get<std::string>();
    } else {
        return Wrong(pointer, "a mesh is a generator's name, or {\"mesh\": name, parameters...}");
    }
    // The name must belong to a registered generator; otherwise the message lists those there are.
    const GeneratorInfo* generator = types_.FindMeshGenerator(name);
    if (!generator) {
        std::vector<std::string> names;
        for (const GeneratorInfo* known : types_.MeshGenerators()) names.push_back(known->name);
        return Wrong(pointer, fmt::format("there is no mesh generator \"{}\"; there are {}", name,
                                          fmt::join(names, ", ")));
    }
    GeneratorArgs args;
    // A bare name is read as an empty object, so all parameters take their defaults. Arguments are
    // read before the cache is asked because a faulty parameter must be reported for each field
    // that has it.
    if (auto problem = ReadArgs(*generator, value.is_object() ? value : Json::object(), "mesh",
                                pointer, site, args))
        return problem;
    // Equal parameters give one shared mesh; the same names may stand for other colours in
    // another theme.
    const std::string key = (value.is_object() ? value.dump() : Json{{"mesh", name}}.dump()) +
                            fmt::format("@{}", static_cast<const void*>(site.theme));
    // The key is the JSON as written plus the theme's address. "cube" and {"mesh": "cube"} give
    // the same key and share a mesh. The JSON type keeps keys in written order, so the same
    // parameters in another order make a separate mesh.
    auto cached = meshes_.find(key);
    if (cached == meshes_.end()) {
        Result<std::shared_ptr<Mesh>> mesh = generator->mesh(args);
        if (!mesh) return Wrong(pointer, fmt::format("mesh \"{}\": {}", name, mesh.Error()));
        // Stored only after the generator has succeeded; a failure is tried again by the next
        // field that asks.
        cached = meshes_.emplace(key, std::shared_ptr<void>(std::move(*mesh))).first;
    }
    out.data = cached->second;
    return std::nullopt;
}

// Fills a generator's arguments for meshes here and for theme sprites in ThemeSprites::Provide().
// Each parameter first gets its default, and those written in the file then replace it, so the
// generator finds a value for every parameter it declares.
std::optional<Problem> ValueReader::ReadArgs(const GeneratorInfo& generator, const Json& value,
                                             std::string_view skip, const std::string& pointer,
                                             const Site& site, GeneratorArgs& out) {
    for (const GeneratorParam& param : generator.params) out.Set(param.name, param.defaultValue);
    for (const auto& [key, field] : value.items()) {
        // The skipped key holds the generator's own name, "mesh" or "generator", and is not a
        // parameter.
        if (key == skip) continue;
        const std::string at = Child(pointer, key);
        const GeneratorParam* param = nullptr;
        for (const GeneratorParam& known : generator.params) {
            if (known.name == key) param = &known;
        }
        // A key the generator does not declare is an error, so a misspelt parameter cannot quietly
        // leave its default in force.
        if (!param) {
            std::vector<std::string> names;
            for (const GeneratorParam& known : generator.params) names.push_back(known.name);
            return Wrong(
                at,
                fmt::format("\"{}\" takes no \"{}\"; it takes {}", generator.name, key,
                            names.empty() ? "nothing" : fmt::format("{}", fmt::join(names, ", "))));
        }
        SceneValue parsed;
        // Parameters go through the same Read() as component fields, so they may use the theme's
        // size and colour names and get the same checks.
        if (auto problem = Read(param->type, field, at, site, parsed)) {
            // The parameter's name goes in front of the path; Provide() puts the sprite's own name
            // before that.
            problem->where = "." + key + problem->where;
            return problem;
        }
        out.Set(key, std::move(parsed));
    }
    return std::nullopt;
}

}  // namespace engine
