#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// What a by-name method takes: nothing or one value of these kinds.
enum class ParameterKind { None, Int, Float, String, Bool };

// An argument for a by-name call; monostate means none.
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

// The methods that scene data and scripts may call by name, per component type: scene-bound
// button listeners and the automation step `call`. Not a reflection system: each module lists
// the methods its types offer in its type registration (see TypeRegistry and TypeBuilder):
//
//   types.Add<Panel>("Panel").Methods({{"Close", &Panel::Close}, {"SelectTab",
//   &Panel::SelectTab}});
//
// A method returns nothing and takes no parameter or one int, float, std::string or bool.
// Every engine has its own table (Engine::Types()); the static calls below use the table of the
// target's engine. Main thread only.
class MethodTable {
public:
    struct Method {
        std::string name;
        ParameterKind parameter = ParameterKind::None;
        std::type_index type = typeid(void);
        std::function<bool(const Component&)> accepts;
        // Receives an argument already converted to `parameter`'s kind.
        std::function<void(Component&, const MethodArg&)> invoke;

        [[nodiscard]] int ParameterCount() const {
            return parameter == ParameterKind::None ? 0 : 1;
        }
    };

    template <class T>
    struct Binding {
        Binding(std::string_view name, void (T::*method)()) {
            entry.name = name;
            entry.invoke = [method](Component& target, const MethodArg&) {
                (dynamic_cast<T&>(target).*method)();
            };
        }
        template <class A>
        Binding(std::string_view name, void (T::*method)(A)) {
            using Plain = std::remove_cvref_t<A>;
            static_assert(std::is_same_v<Plain, int> || std::is_same_v<Plain, float> ||
                              std::is_same_v<Plain, std::string> || std::is_same_v<Plain, bool>,
                          "a by-name method takes an int, float, std::string or bool");
            entry.name = name;
            entry.parameter = KindOf<Plain>();
            entry.invoke = [method](Component& target, const MethodArg& arg) {
                (dynamic_cast<T&>(target).*method)(std::get<Plain>(arg));
            };
        }
        Method entry;
    };

    // Adds the type's methods, replacing any of the same name the type had.
    template <class T>
    void Register(std::initializer_list<Binding<T>> bindings) {
        static_assert(std::is_base_of_v<Component, T>, "by-name methods live on components");
        for (const Binding<T>& binding : bindings) {
            Method method = binding.entry;
            method.type = typeid(T);
            method.accepts = [](const Component& c) {
                return dynamic_cast<const T*>(&c) != nullptr;
            };
            Add(std::move(method));
        }
    }

    // The method of that name on the target's type (its own registration first, then that of a
    // registered base), or null.
    [[nodiscard]] const Method* Lookup(const Component& target, std::string_view name) const;
    // The methods registered for exactly this type, by name.
    [[nodiscard]] std::vector<const Method*> MethodsOf(std::type_index type) const;

    // Lookup in the table of the target's engine.
    [[nodiscard]] static const Method* Find(const Component& target, std::string_view name);

    // Calls the method with the argument converted to its parameter: an int serves a float
    // parameter and a whole float an int one. Returns why not, or an empty text once called:
    // no such method, or an argument that does not fit (missing, extra or of another kind).
    [[nodiscard]] static std::string TryCall(Component& target, std::string_view name,
                                             const MethodArg& arg = {});
    // TryCall on the first component of the object that has the method.
    [[nodiscard]] static std::string TryCallOnObject(SceneObject& object, std::string_view name,
                                                     const MethodArg& arg = {});
    // TryCall that logs why not as a warning; true once called.
    static bool Call(Component& target, std::string_view name, const MethodArg& arg = {});

    [[nodiscard]] static std::optional<MethodArg> Convert(const MethodArg& arg, ParameterKind kind);
    // "int", "float", "string", "bool"; empty for none.
    [[nodiscard]] static std::string_view ParameterTypeName(ParameterKind kind);
    // What a method takes, in a sentence: "an int", "no argument".
    [[nodiscard]] static std::string ArgumentName(ParameterKind kind);

private:
    template <class P>
    static constexpr ParameterKind KindOf() {
        if constexpr (std::is_same_v<P, int>) return ParameterKind::Int;
        if constexpr (std::is_same_v<P, float>) return ParameterKind::Float;
        if constexpr (std::is_same_v<P, std::string>) return ParameterKind::String;
        if constexpr (std::is_same_v<P, bool>) return ParameterKind::Bool;
        return ParameterKind::None;
    }

    void Add(Method method);

    std::map<std::string, std::vector<Method>, std::less<>> entries_;
};

}  // namespace engine
