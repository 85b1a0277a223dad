#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Result.h"
#include "engine/core/SceneValue.h"
#include "engine/core/Template.h"
#include "engine/core/ValueType.h"

namespace engine {

class Engine;
class Mesh;
class SceneObject;
template <class T>
class TypeBuilder;

// One scene-set field of a component type or a record: its name, type and default, and how a
// value read from a file is set.
struct FieldInfo {
    std::string name;
    ValueType type;
    // What a new component (or record) holds, as a scene file would write it.
    SceneValue defaultValue;
    // Sets `value` on `target`, which points at the field's own type (the part of a component
    // that type is, or a record); references are followed within `scope` (none: left empty).
    std::function<void(void* target, const SceneValue& value, const LinkScope* scope)> apply;
};

// An enumeration whose values scene files write by name.
struct EnumInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<std::pair<std::string, int>> values;

    [[nodiscard]] std::optional<int> ValueOf(std::string_view enumerator) const;
    // The enumerator's name, or the number when it has none.
    [[nodiscard]] std::string NameOf(int value) const;
};

// A registered component type (or record): how a scene file creates it and what it may set.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    // The registered type this one derives from; its fields and methods are this type's too.
    std::optional<std::type_index> base;
    bool record = false;
    // Adds a new component of this type to an object; null for types that are only a base.
    std::function<Component&(SceneObject&)> create;
    // A new component never put on an object: what reference fields test whether this type
    // fits them. Null for types that are only a base.
    std::unique_ptr<Component> prototype;
    // The part of a component that is this type (what FieldInfo::apply takes).
    std::function<void*(Component&)> cast;
    // Its own fields, in the order they are set.
    std::vector<FieldInfo> fields;
};

// A parameter of a generator: written beside the generator's name in a scene file.
struct GeneratorParam {
    std::string name;
    ValueType type;
    SceneValue defaultValue;
};

// The parameters a generator was given, defaults filled in.
class GeneratorArgs {
public:
    void Set(const std::string& name, SceneValue value) { values_[name] = std::move(value); }
    // The value of a declared parameter of type T.
    template <class T>
    [[nodiscard]] T Get(std::string_view name) const;

private:
    std::map<std::string, SceneValue, std::less<>> values_;
};

// A picture a sprite generator draws: `width` * `height` RGBA pixels, rows from the top.
struct GeneratedSprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Code that data refers to by name: a mesh generator makes a mesh from its parameters; an
// object generator checks its parameters (and what they name) when the file is read, and hands
// back what adds the generated parts to the object when it is built; a sprite generator draws
// the pictures of one entry of a theme's sprites, either one named as the entry or a set under
// names of its own.
struct GeneratorInfo {
    using MeshMaker = std::function<Result<std::shared_ptr<Mesh>>(const GeneratorArgs&)>;
    using ObjectFiller = std::function<void(SceneObject&)>;
    using ObjectMaker = std::function<Result<ObjectFiller>(const GeneratorArgs&, Engine&)>;
    using SpriteMaker = std::function<Result<std::vector<GeneratedSprite>>(
        const GeneratorArgs&, const std::string& entry)>;

    std::string name;
    std::vector<GeneratorParam> params;
    MeshMaker mesh;
    ObjectMaker object;
    SpriteMaker sprite;
};

// The table of what scene files can say: component types with their creation, scene-set fields
// (name, type, default) and by-name methods; records and enumerations used by fields; mesh and
// object generators; templates the code provides by name. Each module registers its own types
// explicitly (RegisterEngineTypes, then the game's and the content's), so nothing depends on
// which files the linker kept. Every engine owns one (Engine::Types()). Main thread only.
class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // A component type scene files can place. Registering a name again starts it afresh.
    template <class T, class Base = Component>
    TypeBuilder<T> Add(std::string name);
    // A component type whose fields and methods its registered subtypes share, never placed by
    // itself (Graphic for Image and Text, Collider for the shapes).
    template <class T, class Base = Component>
    TypeBuilder<T> AddBase(std::string name);
    // A plain record held by fields (by value, or in lists).
    template <class R>
    TypeBuilder<R> AddRecord(std::string name);
    template <class E>
    void AddEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values);
    // The same, for a list the code builds (an enumeration that keeps its own names).
    template <class E>
    void AddEnum(std::string name, const std::vector<std::pair<std::string_view, E>>& values);

    void AddMeshGenerator(std::string name, std::vector<GeneratorParam> params,
                          GeneratorInfo::MeshMaker make);
    void AddObjectGenerator(std::string name, std::vector<GeneratorParam> params,
                            GeneratorInfo::ObjectMaker make);
    void AddSpriteGenerator(std::string name, std::vector<GeneratorParam> params,
                            GeneratorInfo::SpriteMaker make);
    // A template built by code, for template fields to name until it moves into a file.
    void AddTemplate(Template source);

    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
    [[nodiscard]] const TypeInfo* BaseOf(const TypeInfo& type) const;
    // Whether `type` is `ancestor` or derives from it through registered bases.
    [[nodiscard]] bool IsA(const TypeInfo& type, std::type_index ancestor) const;
    // The type's fields and those it inherits, bases first: the order they are set in.
    [[nodiscard]] std::vector<const FieldInfo*> FieldsOf(const TypeInfo& type) const;
    [[nodiscard]] const FieldInfo* FindField(const TypeInfo& type, std::string_view name) const;
    // The methods of the type and its bases, by name; a type's own hides a base's.
    [[nodiscard]] std::vector<const MethodTable::Method*> MethodsOf(const TypeInfo& type) const;
    // Every registered component type and record, by name.
    [[nodiscard]] std::vector<const TypeInfo*> Types() const;

    [[nodiscard]] const EnumInfo* FindEnum(std::type_index type) const;
    [[nodiscard]] std::vector<const EnumInfo*> Enums() const;
    [[nodiscard]] const GeneratorInfo* FindMeshGenerator(std::string_view name) const;
    [[nodiscard]] const GeneratorInfo* FindObjectGenerator(std::string_view name) const;
    [[nodiscard]] const GeneratorInfo* FindSpriteGenerator(std::string_view name) const;
    [[nodiscard]] std::vector<const GeneratorInfo*> MeshGenerators() const;
    [[nodiscard]] std::vector<const GeneratorInfo*> ObjectGenerators() const;
    [[nodiscard]] std::vector<const GeneratorInfo*> SpriteGenerators() const;
    [[nodiscard]] const Template* FindTemplate(std::string_view name) const;

    // How a scene file writer thinks of the type: "float", "enum FontStyle", "list of Text".
    [[nodiscard]] std::string Describe(const ValueType& type) const;
    // A value of that type as a scene file writes it (JSON text), for the reference listing.
    [[nodiscard]] std::string Show(const ValueType& type, const SceneValue& value) const;

    [[nodiscard]] MethodTable& Methods() { return methods_; }
    [[nodiscard]] const MethodTable& Methods() const { return methods_; }

private:
    template <class T>
    friend class TypeBuilder;

    // The entry for `type` under `name`, emptied when it was registered before.
    TypeInfo& Enter(std::string name, std::type_index type);
    template <class T, class Base>
    TypeInfo& EnterComponent(std::string name);
    [[nodiscard]] std::string NameOf(std::type_index type) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    std::map<std::type_index, EnumInfo> enums_;
    std::map<std::string, GeneratorInfo, std::less<>> meshGenerators_;
    std::map<std::string, GeneratorInfo, std::less<>> objectGenerators_;
    std::map<std::string, GeneratorInfo, std::less<>> spriteGenerators_;
    std::map<std::string, Template, std::less<>> templates_;
    MethodTable methods_;
};

}  // namespace engine

// The registry's template members need the builder and the value conversions.
#include "engine/core/TypeBuilder.h"
