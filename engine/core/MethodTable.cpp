/*
 * Stores methods by name, one entry per component type, and calls them with an argument fitted to
 * their parameter. Call and TryCallOnObject both go through TryCall, which finds the entry with
 * Find, passes the argument through Convert and only then invokes it. Failures travel back as
 * text, an empty text meaning the method ran; Call turns that into a logged warning and a bool.
 */
#include "engine/core/MethodTable.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

std::string_view MethodTable::ParameterTypeName(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::None:
            return "";
        case ParameterKind::Int:
            return "int";
        case ParameterKind::Float:
            return "float";
        case ParameterKind::String:
            return "string";
        case ParameterKind::Bool:
            return "bool";
    }
    return "?";
}

std::string MethodTable::ArgumentName(ParameterKind kind) {
    // Must return before front() below, since the type name for None is empty and front() on an
    // empty view is undefined.
    if (kind == ParameterKind::None) return "no argument";
    const std::string_view type = ParameterTypeName(kind);
    return fmt::format("{} {}", type.front() == 'i' ? "an" : "a", type);
}

void MethodTable::Add(Method method) {
    std::vector<Method>& sameName = entries_[method.name];
    for (Method& existing : sameName) {
        // Replacing in place keeps the entry's position, which Lookup uses to choose between
        // bases. Appending may reallocate the vector, so pointers from an earlier Lookup of this
        // name can dangle.
        if (existing.type == method.type) {
            existing = std::move(method);
            return;
        }
    }
    sameName.push_back(std::move(method));
}

const MethodTable::Method* MethodTable::Lookup(const Component& target,
                                               std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    const std::type_index type = typeid(target);
    const Method* inherited = nullptr;
    for (const Method& method : found->second) {
        if (method.type == type) return &method;
        // The first accepting entry in registration order is kept, not the nearest base. The loop
        // still runs on, because an exact type match may come later and wins.
        if (!inherited && method.accepts(target)) inherited = &method;
    }
    return inherited;
}

std::vector<const MethodTable::Method*> MethodTable::MethodsOf(std::type_index type) const {
    std::vector<const Method*> methods;
    for (const auto& [name, sameName] : entries_) {
        for (const Method& method : sameName) {
            if (method.type == type) methods.push_back(&method);
        }
    }
    return methods;
}

const MethodTable::Method* MethodTable::Find(const Component& target, std::string_view name) {
    return target.GetEngine().Types().Methods().Lookup(target, name);
}

std::optional<MethodArg> MethodTable::Convert(const MethodArg& arg, ParameterKind kind) {
    switch (kind) {
        case ParameterKind::None:
            if (std::holds_alternative<std::monostate>(arg)) return arg;
            break;
        case ParameterKind::Int:
            if (std::holds_alternative<int>(arg)) return arg;
            // 3.0 becomes 3, while 2.5, NaN and infinities are refused. The bound is 2^31, one
            // past the largest int, so the cast cannot overflow; -2^31 is refused too, although an
            // int could hold it.
            if (const float* f = std::get_if<float>(&arg);
                f && std::isfinite(*f) && std::trunc(*f) == *f && std::abs(*f) < 2147483648.0f) {
                return MethodArg(static_cast<int>(*f));
            }
            break;
        case ParameterKind::Float:
            if (std::holds_alternative<float>(arg)) return arg;
            // Ints beyond 2^24 may round: 16777217 arrives as 16777216.
            if (const int* i = std::get_if<int>(&arg)) return MethodArg(static_cast<float>(*i));
            break;
        case ParameterKind::String:
            if (std::holds_alternative<std::string>(arg)) return arg;
            break;
        case ParameterKind::Bool:
            if (std::holds_alternative<bool>(arg)) return arg;
            break;
    }
    return std::nullopt;
}

std::string MethodTable::TryCall(Component& target, std::string_view name, const MethodArg& arg) {
    const Method* method = Find(target, name);
    if (!method)
        return fmt::format("no method \"{}\" on a component of \"{}\"", name,
                           target.Owner().Name());
    const std::optional<MethodArg> converted = Convert(arg, method->parameter);
    if (!converted) {
        return fmt::format("method \"{}\" on \"{}\" takes {}", name, target.Owner().Name(),
                           ArgumentName(method->parameter));
    }
    method->invoke(target, *converted);
    return {};
}

std::string MethodTable::TryCallOnObject(SceneObject& object, std::string_view name,
                                         const MethodArg& arg) {
    for (Component* component : object.GetComponents<Component>()) {
        // The first component with the name settles the call: if the argument does not fit there,
        // that error is returned and later components are not tried.
        if (Find(*component, name)) return TryCall(*component, name, arg);
    }
    return fmt::format("no component of \"{}\" has a method \"{}\"", object.Name(), name);
}

bool MethodTable::Call(Component& target, std::string_view name, const MethodArg& arg) {
    const std::string why = TryCall(target, name, arg);
    if (why.empty()) return true;
    Log::Warning("{}", why);
    return false;
}

}  // namespace engine
