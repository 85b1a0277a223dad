#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace engine {

class Component;

// What a scene-set field (or a generator parameter) holds, as scene files write it.
enum class ValueKind {
    Bool,
    Int,
    Float,
    Text,
    Vector2,
    Vector3,
    Vector4,
    Colour,      // RGBA, 0 to 1: [r, g, b(, a)], "#rrggbb(aa)" or a theme colour's name
    Enum,        // an enumerator by name
    Object,      // a scene object by path
    Component,   // the first fitting component of the object at a path
    Template,    // a template file, or a template the code registered by name
    Sprite,      // a sprite of the sprite atlas, by name
    Clip,        // a generated sound, by name
    Mesh,        // a mesh generator, by name, with its parameters
    Material,    // a theme material by name, or one written in place
    Controller,  // an animator controller file
    LayerMask,   // layers by name: ["Default", ...], or {"except": ["InventoryItem"]}
    Listener,    // scene-bound listeners of a widget event: target, method, argument
    Record,      // a plain record with fields of its own
    List,        // a list of one of the above
};

// The full type of a field: its kind and, for the kinds that need it, what it refers to.
struct ValueType {
    ValueKind kind = ValueKind::Bool;
    // Enum and Record: the C++ type, registered under a name. Component: the type the field
    // holds a reference to (a component type or an interface components implement).
    std::type_index target = typeid(void);
    // Component: whether a component is one the field can hold.
    std::function<bool(const Component&)> accepts;
    // Listener: whether the event hands a value to listeners that take one.
    bool eventCarriesValue = false;
    // List: the elements' type, and how many a fixed-size list holds (-1: any number).
    std::shared_ptr<const ValueType> element;
    int length = -1;

    [[nodiscard]] static ValueType Of(ValueKind kind) {
        ValueType type;
        type.kind = kind;
        return type;
    }
    [[nodiscard]] static ValueType ListOf(ValueType element, int length = -1) {
        ValueType type;
        type.kind = ValueKind::List;
        type.element = std::make_shared<const ValueType>(std::move(element));
        type.length = length;
        return type;
    }
};

}  // namespace engine
