#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneValue.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// A field value a file sets, checked and converted, with the line it was written on.
struct FieldSetting {
    const FieldInfo* field = nullptr;
    SceneValue value;
    int line = 0;
};

// A component a file places: its type and the fields it sets (the others keep their defaults).
struct ComponentPlan {
    const TypeInfo* type = nullptr;
    std::vector<FieldSetting> fields;
};

// One object of a scene or template file, read and checked through, ready to be built any number
// of times: template instances are copies of their template's plan with the overrides applied.
struct ObjectPlan {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 scale{1.0f};
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
    // What an object generator adds, after the object's own components and children.
    GeneratorInfo::ObjectFiller generate;
};

// A scene file's objects, roots in order, and the execution orders it gives component types.
struct ScenePlan {
    std::vector<ObjectPlan> roots;
    std::vector<std::pair<const TypeInfo*, int>> executionOrder;
};

}  // namespace engine
