/*
 * Keeps the tables that let scene files refer to types, enumerations, generators and templates by
 * name, and turns value types and values into readable text. Registration fills the tables:
 * component types and records pass through Enter, which leaves one entry per name and per C++
 * type, while the other tables overwrite by key. Lookups return pointers into those tables, null
 * when nothing matches. Inheritance is stored as a type index and resolved on each query by
 * walking BaseOf, so a base may be registered after its subtypes. Describe and Show recurse
 * through lists, and Show through records too, using the same lookups.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

// Compares exactly, case included; two names may share a number, and each then resolves to it.
std::optional<int> EnumInfo::ValueOf(std::string_view enumerator) const {
    for (const auto& [name, value] : values) {
        if (name == enumerator) return value;
    }
    return std::nullopt;
}

// The first listed name wins when several share a number: with {"None", 0}, {"Default", 0}, the
// value 0 gives "None". With only 1 and 2 named, 3 gives "3".
std::string EnumInfo::NameOf(int value) const {
    for (const auto& [name, number] : values) {
        if (number == value) return name;
    }
    return std::to_string(value);
}

// Component names itself as its base, which leaves `base` empty and so ends every BaseOf walk that
// reaches it. Being the root, its "enabled" comes first in FieldsOf for any component type whose
// chain leads here.
TypeRegistry::TypeRegistry() {
    AddBase<Component, Component>("Component")
        .Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

// Defined where Component.h is included, because destroying the entries deletes their Component
// prototypes.
TypeRegistry::~TypeRegistry() = default;

// Both a known type under a new name and a known name for a new type are replaced. With A as "X"
// and B as "Y", entering A as "Y" drops "X", B and both old entries, leaving one. Pointers to a
// replaced TypeInfo or its fields dangle afterwards.
TypeInfo& TypeRegistry::Enter(std::string name, std::type_index type) {
    // The maps hold raw pointers into `types_`, so the old name is read and unlinked here, before
    // the entry that owns it is destroyed below.
    if (const auto old = byType_.find(type); old != byType_.end()) byName_.erase(old->second->name);
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo& entry = *info;
    if (const auto same = byName_.find(name); same != byName_.end()) {
        // The name now stands for this type; the old one is forgotten.
        byType_.erase(same->second->type);
    }
    // Runs before the new entry is pushed, since the new one would match this test as well.
    std::erase_if(types_, [&](const std::unique_ptr<TypeInfo>& existing) {
        return existing->type == type || existing->name == name;
    });
    // Moving the unique_ptr does not move the TypeInfo, so `entry` stays valid, also while
    // `types_` grows; TypeBuilder holds such a reference.
    types_.push_back(std::move(info));
    // `name` is moved from only here, after its last comparison.
    byName_[std::move(name)] = &entry;
    byType_[type] = &entry;
    return entry;
}

void TypeRegistry::AddMeshGenerator(std::string name, std::vector<GeneratorParam> params,
                                    GeneratorInfo::MeshMaker make) {
    // The braces follow the member order of GeneratorInfo: name, params, mesh, object, sprite.
    // Each Add method fills one maker and leaves the other two empty, and a repeated name replaces
    // the earlier generator.
    meshGenerators_[name] = {name, std::move(params), std::move(make), {}, {}};
}

void TypeRegistry::AddObjectGenerator(std::string name, std::vector<GeneratorParam> params,
                                      GeneratorInfo::ObjectMaker make) {
    objectGenerators_[name] = {name, std::move(params), {}, std::move(make), {}};
}

void TypeRegistry::AddSpriteGenerator(std::string name, std::vector<GeneratorParam> params,
                                      GeneratorInfo::SpriteMaker make) {
    spriteGenerators_[name] = {name, std::move(params), {}, {}, std::move(make)};
}

void TypeRegistry::AddTemplate(Template source) {
    // Copied out while `source` still holds its contents, as the next step moves it.
    std::string name = source.Name();
    templates_[std::move(name)] = std::move(source);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

// Null both for a type without a base and for one whose base is not registered; either way the
// walks below stop there.
const TypeInfo* TypeRegistry::BaseOf(const TypeInfo& type) const {
    return type.base ? Find(*type.base) : nullptr;
}

bool TypeRegistry::IsA(const TypeInfo& type, std::type_index ancestor) const {
    for (const TypeInfo* t = &type; t; t = BaseOf(*t)) {
        if (t->type == ancestor) return true;
    }
    return false;
}

// Pointers lead into each type's `fields` vector, so they hold only until that type gains a field
// or is registered again.
std::vector<const FieldInfo*> TypeRegistry::FieldsOf(const TypeInfo& type) const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = BaseOf(*t)) chain.push_back(t);
    std::vector<const FieldInfo*> fields;
    // The chain was collected from the type upwards; reading it backwards puts the root first.
    for (auto t = chain.rbegin(); t != chain.rend(); ++t) {
        for (const FieldInfo& field : (*t)->fields) fields.push_back(&field);
    }
    return fields;
}

// Searches from the type upwards, so a field redeclared in a subtype is found before its base's,
// whereas FieldsOf lists both.
const FieldInfo* TypeRegistry::FindField(const TypeInfo& type, std::string_view name) const {
    for (const TypeInfo* t = &type; t; t = BaseOf(*t)) {
        for (const FieldInfo& field : t->fields) {
            if (field.name == name) return &field;
        }
    }
    return nullptr;
}

std::vector<const MethodTable::Method*> TypeRegistry::MethodsOf(const TypeInfo& type) const {
    std::vector<const MethodTable::Method*> methods;
    for (const TypeInfo* t = &type; t; t = BaseOf(*t)) {
        for (const MethodTable::Method* method : methods_.MethodsOf(t->type)) {
            // Nearer types come first in the walk, so a name already collected belongs to an
            // override. Sorting has to wait until the walk is over.
            const bool hidden = std::any_of(methods.begin(), methods.end(), [&](const auto* own) {
                return own->name == method->name;
            });
            if (!hidden) methods.push_back(method);
        }
    }
    std::sort(methods.begin(), methods.end(),
              [](const auto* a, const auto* b) { return a->name < b->name; });
    return methods;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> types;
    // The map is ordered by name, so the result needs no sorting.
    for (const auto& [name, info] : byName_) types.push_back(info);
    return types;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    const auto found = enums_.find(type);
    return found == enums_.end() ? nullptr : &found->second;
}

std::vector<const EnumInfo*> TypeRegistry::Enums() const {
    std::vector<const EnumInfo*> enums;
    for (const auto& [type, info] : enums_) enums.push_back(&info);
    // `enums_` is ordered by type index, which says nothing about names and can differ between
    // runs; sorting gives a stable listing.
    std::sort(enums.begin(), enums.end(),
              [](const EnumInfo* a, const EnumInfo* b) { return a->name < b->name; });
    return enums;
}

namespace {

using Generators = std::map<std::string, GeneratorInfo, std::less<>>;

const GeneratorInfo* FindIn(const Generators& generators, std::string_view name) {
    const auto found = generators.find(name);
    return found == generators.end() ? nullptr : &found->second;
}

std::vector<const GeneratorInfo*> AllOf(const Generators& generators) {
    std::vector<const GeneratorInfo*> all;
    for (const auto& [name, info] : generators) all.push_back(&info);
    return all;
}

}  // namespace

const GeneratorInfo* TypeRegistry::FindMeshGenerator(std::string_view name) const {
    return FindIn(meshGenerators_, name);
}

const GeneratorInfo* TypeRegistry::FindObjectGenerator(std::string_view name) const {
    return FindIn(objectGenerators_, name);
}

const GeneratorInfo* TypeRegistry::FindSpriteGenerator(std::string_view name) const {
    return FindIn(spriteGenerators_, name);
}

std::vector<const GeneratorInfo*> TypeRegistry::SpriteGenerators() const {
    return AllOf(spriteGenerators_);
}

std::vector<const GeneratorInfo*> TypeRegistry::MeshGenerators() const {
    return AllOf(meshGenerators_);
}

std::vector<const GeneratorInfo*> TypeRegistry::ObjectGenerators() const {
    return AllOf(objectGenerators_);
}

const Template* TypeRegistry::FindTemplate(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : &found->second;
}

// Component types and records are tried before enumerations; the fallback text lets Describe
// finish for a target nobody registered.
std::string TypeRegistry::NameOf(std::type_index type) const {
    if (const TypeInfo* info = Find(type)) return info->name;
    if (const EnumInfo* info = FindEnum(type)) return info->name;
    return "(unregistered type)";
}

std::string TypeRegistry::Describe(const ValueType& type) const {
    switch (type.kind) {
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::Text:
            return "text";
        case ValueKind::Vector2:
            return "vector2";
        case ValueKind::Vector3:
            return "vector3";
        case ValueKind::Vector4:
            return "vector4";
        case ValueKind::Colour:
            return "colour";
        case ValueKind::Enum:
            return "enum " + NameOf(type.target);
        case ValueKind::Object:
            return "object";
        case ValueKind::Component:
            return NameOf(type.target) + " reference";
        case ValueKind::Template:
            return "template";
        case ValueKind::Sprite:
            return "sprite";
        case ValueKind::Clip:
            return "clip";
        case ValueKind::Mesh:
            return "mesh";
        case ValueKind::Material:
            return "material";
        case ValueKind::Controller:
            return "controller";
        case ValueKind::LayerMask:
            return "layers";
        case ValueKind::Listener:
            return "listener";
        case ValueKind::Record:
            return NameOf(type.target);
        case ValueKind::List:
            // A negative length means any number of elements. Three floats give "list of 3 float",
            // an open list "list of float". `element` must be set for a list.
            return type.length >= 0
                       ? fmt::format("list of {} {}", type.length, Describe(*type.element))
                       : "list of " + Describe(*type.element);
    }
    return "?";
}

namespace {

std::string Numbers(std::initializer_list<float> numbers) {
    return fmt::format("[{}]", fmt::join(numbers, ", "));
}

}  // namespace

// `value` must hold the alternative that `type.kind` calls for, otherwise std::get throws;
// enumerations and layer masks are both held as int.
std::string TypeRegistry::Show(const ValueType& type, const SceneValue& value) const {
    const SceneValue::Data& data = value.data;
    switch (type.kind) {
        case ValueKind::Bool:
            return std::get<bool>(data) ? "true" : "false";
        case ValueKind::Int:
            return std::to_string(std::get<int>(data));
        case ValueKind::Float:
            return fmt::format("{}", std::get<float>(data));
        case ValueKind::Text:
        case ValueKind::Sprite:
            // The JSON library adds the quotes and escapes, so a quote or line break inside the
            // text stays valid JSON.
            return nlohmann::json(std::get<std::string>(data)).dump();
        case ValueKind::Vector2: {
            const glm::vec2 v = std::get<glm::vec2>(data);
            return Numbers({v.x, v.y});
        }
        case ValueKind::Vector3: {
            const glm::vec3 v = std::get<glm::vec3>(data);
            return Numbers({v.x, v.y, v.z});
        }
        case ValueKind::Vector4:
        case ValueKind::Colour: {
            const glm::vec4 v = std::get<glm::vec4>(data);
            return Numbers({v.x, v.y, v.z, v.w});
        }
        case ValueKind::Enum: {
            const EnumInfo* info = FindEnum(type.target);
            const int number = std::get<int>(data);
            // An enumeration that is not registered has no names to offer and prints its bare
            // number.
            return info ? nlohmann::json(info->NameOf(number)).dump() : std::to_string(number);
        }
        case ValueKind::Template: {
            const Template& source = std::get<Template>(data);
            return source.IsSet() ? nlohmann::json(source.Name()).dump() : "null";
        }
        case ValueKind::Object:
        case ValueKind::Component:
        case ValueKind::Clip:
        case ValueKind::Mesh:
        case ValueKind::Material:
        case ValueKind::Controller:
        case ValueKind::Listener:
            // `data` is not read for these kinds: they print null whatever it holds.
            return "null";
        case ValueKind::LayerMask: {
            // Unsigned, so that testing the top bit is well defined.
            const auto mask = static_cast<std::uint32_t>(std::get<int>(data));
            if (mask == Layers::kAll) return "{\"except\": []}";
            std::vector<std::string> names;
            for (int layer = 0; layer < Layers::kCount; ++layer) {
                if (!(mask & (1u << layer))) continue;
                const std::string name = Layers::LayerToName(layer);
                // A layer without a name is written as its number. Mask 5 has bits 0 and 2: if
                // only layer 0 is named, the list holds that quoted name and then 2. An empty mask
                // gives [].
                names.push_back(name.empty() ? std::to_string(layer) : nlohmann::json(name).dump());
            }
            return fmt::format("[{}]", fmt::join(names, ", "));
        }
        case ValueKind::Record: {
            const TypeInfo* record = Find(type.target);
            if (!record) return "{}";
            const RecordValue& given = std::get<RecordValue>(data);
            std::vector<std::string> fields;
            for (const FieldInfo* field : FieldsOf(*record)) {
                // Every field is printed, given or not: with defaults a = 1, b = 2 and only b
                // given as 5, the result is {"a": 1, "b": 5}.
                const SceneValue* shown = &field->defaultValue;
                for (const RecordEntry& entry : given.fields) {
                    // Matched by the address of the FieldInfo, not by name, so entries must point
                    // at this registry's own fields. The last entry for a field wins.
                    if (entry.field == field) shown = &entry.value;
                }
                fields.push_back(fmt::format("\"{}\": {}", field->name, Show(field->type, *shown)));
            }
            // Doubled braces are literal ones to fmt; the inner pair takes the joined fields.
            return fmt::format("{{{}}}", fmt::join(fields, ", "));
        }
        case ValueKind::List: {
            std::vector<std::string> elements;
            for (const SceneValue& element : std::get<SceneList>(data))
                elements.push_back(Show(*type.element, element));
            return fmt::format("[{}]", fmt::join(elements, ", "));
        }
    }
    // Reached only by a kind that has no case above.
    return "?";
}

}  // namespace engine
