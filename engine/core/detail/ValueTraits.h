#pragma once

// How C++ field types map onto scene value types, and values onto fields. Used by TypeBuilder.

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneValue.h"
#include "engine/core/Template.h"
#include "engine/core/ValueType.h"

namespace engine {

class Component;
class SceneObject;

namespace detail {

template <class T>
struct RefTarget : std::false_type {};
template <class T>
struct RefTarget<Ref<T>> : std::true_type {
    using type = T;
};

template <class T>
struct ListElement : std::false_type {};
template <class T, class A>
struct ListElement<std::vector<T, A>> : std::true_type {
    using type = T;
};

// A fixed-size list: its files give exactly N elements.
template <class T>
struct ArrayElement : std::false_type {};
template <class T, std::size_t N>
struct ArrayElement<std::array<T, N>> : std::true_type {
    using type = T;
    static constexpr int length = static_cast<int>(N);
};

template <class T>
struct SharedTarget : std::false_type {};
template <class T>
struct SharedTarget<std::shared_ptr<T>> : std::true_type {
    using type = T;
};

// Whether `kind`, given at registration, may stand for a field of C++ type M.
template <class M>
constexpr bool KindFits(ValueKind kind) {
    if constexpr (std::is_same_v<M, glm::vec4>) return kind == ValueKind::Colour;
    if constexpr (std::is_same_v<M, std::string>) return kind == ValueKind::Sprite;
    if constexpr (std::is_same_v<M, std::uint32_t>) return kind == ValueKind::LayerMask;
    if constexpr (SharedTarget<M>::value)
        return kind == ValueKind::Clip || kind == ValueKind::Mesh || kind == ValueKind::Material ||
               kind == ValueKind::Controller;
    return false;
}

// The value type of a field of C++ type M. `kind` names what the C++ type does not tell: a
// vec4 that is a colour, a string that is a sprite name, which asset a shared pointer holds
// (for lists it applies to the elements).
template <class M>
ValueType TypeOf(std::optional<ValueKind> kind = {}) {
    if constexpr (ListElement<M>::value) {
        return ValueType::ListOf(TypeOf<typename ListElement<M>::type>(kind));
    } else if constexpr (ArrayElement<M>::value) {
        return ValueType::ListOf(TypeOf<typename ArrayElement<M>::type>(kind),
                                 ArrayElement<M>::length);
    } else {
        ValueType type;
        if (kind) {
            assert(KindFits<M>(*kind) && "this kind does not fit the field's C++ type");
            type.kind = *kind;
            return type;
        }
        if constexpr (std::is_same_v<M, bool>) {
            type.kind = ValueKind::Bool;
        } else if constexpr (std::is_same_v<M, int>) {
            type.kind = ValueKind::Int;
        } else if constexpr (std::is_same_v<M, float>) {
            type.kind = ValueKind::Float;
        } else if constexpr (std::is_same_v<M, std::string>) {
            type.kind = ValueKind::Text;
        } else if constexpr (std::is_same_v<M, glm::vec2>) {
            type.kind = ValueKind::Vector2;
        } else if constexpr (std::is_same_v<M, glm::vec3>) {
            type.kind = ValueKind::Vector3;
        } else if constexpr (std::is_same_v<M, glm::vec4>) {
            type.kind = ValueKind::Vector4;
        } else if constexpr (std::is_same_v<M, std::uint32_t>) {
            // Masks of 32 bits are masks of layers.
            type.kind = ValueKind::LayerMask;
        } else if constexpr (std::is_enum_v<M>) {
            type.kind = ValueKind::Enum;
            type.target = typeid(M);
        } else if constexpr (RefTarget<M>::value) {
            using Target = typename RefTarget<M>::type;
            if constexpr (std::is_same_v<Target, SceneObject>) {
                type.kind = ValueKind::Object;
            } else {
                type.kind = ValueKind::Component;
                type.target = typeid(Target);
                type.accepts = [](const Component& component) {
                    return dynamic_cast<const Target*>(&component) != nullptr;
                };
            }
        } else if constexpr (std::is_same_v<M, Template>) {
            type.kind = ValueKind::Template;
        } else if constexpr (SharedTarget<M>::value) {
            assert(false && "say which asset (clip, mesh, material) the field holds");
            type.kind = ValueKind::Material;
        } else {
            static_assert(std::is_class_v<M>, "no scene value type for this field");
            type.kind = ValueKind::Record;
            type.target = typeid(M);
        }
        return type;
    }
}

// A field's C++ value for a scene value of the type TypeOf<M> gives. References are followed
// within `scope`; without one (generator parameters) they read as empty.
template <class M>
M FromValue(const SceneValue& value, const LinkScope* scope) {
    if constexpr (ListElement<M>::value) {
        M list;
        for (const SceneValue& element : std::get<SceneList>(value.data))
            list.push_back(FromValue<typename ListElement<M>::type>(element, scope));
        return list;
    } else if constexpr (ArrayElement<M>::value) {
        // The reader has checked the length.
        M list{};
        const SceneList& elements = std::get<SceneList>(value.data);
        for (std::size_t i = 0; i < list.size() && i < elements.size(); ++i)
            list[i] = FromValue<typename ArrayElement<M>::type>(elements[i], scope);
        return list;
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<M>(std::get<int>(value.data));
    } else if constexpr (std::is_same_v<M, std::uint32_t>) {
        return static_cast<std::uint32_t>(std::get<int>(value.data));
    } else if constexpr (RefTarget<M>::value) {
        using Target = typename RefTarget<M>::type;
        const ObjectLink& link = std::get<ObjectLink>(value.data);
        if (!scope || link.empty) return M();
        if constexpr (std::is_same_v<Target, SceneObject>) {
            return M(scope->Object(link));
        } else if (!link.scenePath.empty()) {
            const auto fits = [](const Component& component) {
                return dynamic_cast<const Target*>(&component) != nullptr;
            };
            return Ref<Component>(scope->SceneComponent(link, fits, "component this field takes"))
                .template As<Target>();
        } else {
            return Ref<Component>(scope->ComponentOf(link)).template As<Target>();
        }
    } else if constexpr (SharedTarget<M>::value) {
        return std::static_pointer_cast<typename SharedTarget<M>::type>(
            std::get<std::shared_ptr<void>>(value.data));
    } else if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, int> ||
                         std::is_same_v<M, float> || std::is_same_v<M, std::string> ||
                         std::is_same_v<M, glm::vec2> || std::is_same_v<M, glm::vec3> ||
                         std::is_same_v<M, glm::vec4> || std::is_same_v<M, Template>) {
        return std::get<M>(value.data);
    } else {
        M record{};
        for (const RecordEntry& entry : std::get<RecordValue>(value.data).fields)
            entry.field->apply(&record, entry.value, scope);
        return record;
    }
}

// The scene value of a C++ value, for defaults. References and assets of a new component are
// empty; a record's default is its own fields' defaults.
template <class M>
SceneValue ToValue(const M& value) {
    if constexpr (ListElement<M>::value || ArrayElement<M>::value) {
        SceneList list;
        for (const auto& element : value) list.push_back(ToValue(element));
        return {list};
    } else if constexpr (std::is_enum_v<M>) {
        return {static_cast<int>(value)};
    } else if constexpr (std::is_same_v<M, std::uint32_t>) {
        return {static_cast<int>(value)};
    } else if constexpr (RefTarget<M>::value) {
        return {ObjectLink{}};
    } else if constexpr (SharedTarget<M>::value) {
        return {std::shared_ptr<void>()};
    } else if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, int> ||
                         std::is_same_v<M, float> || std::is_same_v<M, std::string> ||
                         std::is_same_v<M, glm::vec2> || std::is_same_v<M, glm::vec3> ||
                         std::is_same_v<M, glm::vec4> || std::is_same_v<M, Template>) {
        return {value};
    } else {
        return {RecordValue{}};
    }
}

}  // namespace detail
}  // namespace engine
