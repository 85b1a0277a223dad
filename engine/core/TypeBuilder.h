#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/ValueTraits.h"

namespace engine {

// Fills in one registered type: its scene-set fields and its by-name methods.
//
//   types.Add<Text, Graphic>("Text")
//       .Field("text", &Text::text)
//       .Field("fontSize", &Text::fontSize)
//       .Field("style", &Text::style);
//   types.Add<Slider, Selectable>("Slider")
//       .Property("value", &Slider::Value, &Slider::SetValue)
//       .Event("onValueChanged", &Slider::onValueChanged);
//
// A field's default is what a new component (or record) holds. Fields are set in the order they
// are listed, a base type's first, whatever order a file writes them in: list them in the order
// the setters need (anchors before the position they are relative to).
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    // A data member; its value type follows the member's C++ type, `kind` says what that does
    // not (a colour, a sprite name, which asset).
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member, std::optional<ValueKind> kind = {}) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
        FieldInfo field;
        field.name = std::move(name);
        field.type = detail::TypeOf<M>(kind);
        if (const T* fresh = Fresh())
            field.defaultValue = detail::ToValue<M>(fresh->*member);
        else
            field.defaultValue = detail::ToValue<M>(M{});
        field.apply = [member](void* target, const SceneValue& value, const LinkScope* scope) {
            static_cast<T*>(target)->*member = detail::FromValue<M>(value, scope);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // A value read and set through accessors (member functions or callables); the default is
    // what the getter reports on a new component.
    template <class Get, class Set>
    TypeBuilder& Property(std::string name, Get getter, Set setter,
                          std::optional<ValueKind> kind = {}) {
        using M = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        const T* fresh = Fresh();
        return Setter<M>(std::move(name), std::move(setter),
                         fresh ? M(std::invoke(getter, *fresh)) : M{}, kind);
    }

    // A value set through a setter, with its default given: for values a component not yet on
    // an object cannot report.
    template <class M, class Set>
    TypeBuilder& Setter(std::string name, Set setter, const M& defaultValue,
                        std::optional<ValueKind> kind = {}) {
        FieldInfo field;
        field.name = std::move(name);
        field.type = detail::TypeOf<M>(kind);
        field.defaultValue = detail::ToValue<M>(defaultValue);
        field.apply = [setter](void* target, const SceneValue& value, const LinkScope* scope) {
            std::invoke(setter, *static_cast<T*>(target), detail::FromValue<M>(value, scope));
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // A widget event (UiEvent) whose scene-bound listeners a file lists.
    template <class E, class C>
    TypeBuilder& Event(std::string name, E C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
        FieldInfo field;
        field.name = std::move(name);
        ValueType listener = ValueType::Of(ValueKind::Listener);
        listener.eventCarriesValue = E::CarriesValue;
        field.type = ValueType::ListOf(std::move(listener));
        field.defaultValue = {SceneList{}};
        field.apply = [member](void* target, const SceneValue& value, const LinkScope* scope) {
            if (!scope) return;
            E& event = static_cast<T*>(target)->*member;
            for (const SceneValue& element : std::get<SceneList>(value.data)) {
                const ListenerValue& listener = std::get<ListenerValue>(element.data);
                event.AddSceneListener(scope->ComponentOf(listener.target), listener.method,
                                       listener.argument);
            }
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    TypeBuilder& Methods(std::initializer_list<MethodTable::Binding<T>> bindings) {
        if constexpr (std::is_base_of_v<Component, T>) {
            registry_.Methods().Register<T>(bindings);
        } else {
            static_assert(std::is_base_of_v<Component, T>, "records have no methods");
        }
        return *this;
    }

private:
    // A new instance to read defaults from: the prototype of a component type, a fresh record.
    const T* Fresh() {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<const T*>(info_.prototype.get());
        } else {
            if (!record_) record_ = std::make_shared<T>();
            return record_.get();
        }
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
    std::shared_ptr<T> record_;
};

// A generator parameter of C++ type T with its default.
template <class T>
[[nodiscard]] GeneratorParam MakeParam(std::string name, const T& defaultValue,
                                       std::optional<ValueKind> kind = {}) {
    return {std::move(name), detail::TypeOf<T>(kind), detail::ToValue<T>(defaultValue)};
}

template <class T>
T GeneratorArgs::Get(std::string_view name) const {
    const auto found = values_.find(name);
    assert(found != values_.end() && "a generator reads only the parameters it declared");
    return detail::FromValue<T>(found->second, nullptr);
}

template <class T, class Base>
TypeInfo& TypeRegistry::EnterComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>,
                  "a component type derives from its registered base");
    TypeInfo& info = Enter(std::move(name), typeid(T));
    if constexpr (!std::is_same_v<T, Base>) info.base = std::type_index(typeid(Base));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.prototype = std::make_unique<T>();
    }
    info.cast = [](Component& component) -> void* { return dynamic_cast<T*>(&component); };
    return info;
}

template <class T, class Base>
TypeBuilder<T> TypeRegistry::Add(std::string name) {
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "a placed component type is made with its default constructor");
    TypeInfo& info = EnterComponent<T, Base>(std::move(name));
    info.create = [](SceneObject& object) -> Component& { return object.AddComponent<T>(); };
    return TypeBuilder<T>(*this, info);
}

template <class T, class Base>
TypeBuilder<T> TypeRegistry::AddBase(std::string name) {
    return TypeBuilder<T>(*this, EnterComponent<T, Base>(std::move(name)));
}

template <class R>
TypeBuilder<R> TypeRegistry::AddRecord(std::string name) {
    static_assert(!std::is_base_of_v<Component, R>, "a record is not a component");
    static_assert(std::is_default_constructible_v<R>,
                  "a record is made with its default constructor");
    TypeInfo& info = Enter(std::move(name), typeid(R));
    info.record = true;
    return TypeBuilder<R>(*this, info);
}

template <class E>
void TypeRegistry::AddEnum(std::string name,
                           std::initializer_list<std::pair<std::string_view, E>> values) {
    AddEnum(std::move(name), std::vector<std::pair<std::string_view, E>>(values));
}

template <class E>
void TypeRegistry::AddEnum(std::string name,
                           const std::vector<std::pair<std::string_view, E>>& values) {
    static_assert(std::is_enum_v<E>);
    EnumInfo info;
    info.name = std::move(name);
    info.type = typeid(E);
    for (const auto& [enumerator, value] : values)
        info.values.emplace_back(std::string(enumerator), static_cast<int>(value));
    enums_[typeid(E)] = std::move(info);
}

}  // namespace engine
