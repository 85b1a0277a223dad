/*
 * Reads scene and template files into checked plans that PlanBuilder can build repeatedly. A file
 * goes through three stages: Open parses it and finds its theme, ReadObject fills the plan tree
 * top down, pulling in templates as copies, and Resolve runs last to turn links written as names
 * into ways through the finished tree. The reading methods return false on failure and leave the
 * message in error_, which ReadScene and ReadTemplate hand on as a Result. Templates and themes
 * are cached in the reader, and reading_ lists the template files still being read, to catch one
 * that contains itself.
 */
#include "engine/scene/SceneReader.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Layers.h"
#include "engine/platform/ContentFolder.h"
#include "engine/scene/PlanBuilder.h"
#include "engine/scene/ThemeSprites.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array kObjectKeys{"name",      "active",     "tag",      "layer",
                                 "position",  "rotation",   "scale",    "template",
                                 "overrides", "components", "children", "generate"};
// What an override may change on an object of the template, besides its components' fields.
constexpr std::array kOverrideKeys{"active", "tag", "layer", "position", "rotation", "scale"};

template <std::size_t N>
bool OneOf(const std::array<const char*, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Builds the JSON pointer by which Fail finds a line. The key goes through PointerStep because an
// override's key is itself a path with '/', the sign that separates a pointer's steps.
std::string Child(const std::string& pointer, std::string_view key) {
    return pointer + "/" + JsonReader::PointerStep(key);
}

// Child("/objects", 2) gives "/objects/2".
std::string Child(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// The first object, depth first in file order, whose name and nearest ancestors' names end
// with `names`; the index path to it (from the roots' level for a scene, from the root for a
// template).
std::optional<std::vector<int>> FindPath(const std::vector<ObjectPlan>& roots, bool sceneLevel,
                                         const std::vector<std::string_view>& names) {
    std::vector<const ObjectPlan*> chain;
    std::vector<int> at;
    std::optional<std::vector<int>> found;
    const auto visit = [&](const auto& self, const ObjectPlan& node) -> void {
        chain.push_back(&node);
        // A path longer than the chain cannot match. With the names Door, Handle and the chain
        // House, Door, Handle, the loop compares Handle, then Door, and stops; House is not looked
        // at, so a short path matches at any depth.
        bool matches = names.size() <= chain.size();
        for (std::size_t i = 0; matches && i < names.size(); ++i)
            matches = chain[chain.size() - 1 - i]->name == names[names.size() - 1 - i];
        if (matches) found = at;
        for (std::size_t i = 0; !found && i < node.children.size(); ++i) {
            at.push_back(static_cast<int>(i));
            self(self, node.children[i]);
            at.pop_back();
        }
        chain.pop_back();
    };
    for (std::size_t i = 0; !found && i < roots.size(); ++i) {
        // The second child of the first root is {0, 1} in a scene but {1} in a template, whose
        // root has the empty path.
        if (sceneLevel) at = {static_cast<int>(i)};
        visit(visit, roots[i]);
    }
    return found;
}

// Follows a path from FindPath back to its node. In a scene the path starts with the root's index,
// so it must not be empty there; in a template an empty path means the root.
const ObjectPlan& NodeAt(const std::vector<ObjectPlan>& roots, bool sceneLevel,
                         const std::vector<int>& path) {
    const ObjectPlan* node =
        sceneLevel ? &roots[static_cast<std::size_t>(path.front())] : &roots[0];
    for (std::size_t i = sceneLevel ? 1 : 0; i < path.size(); ++i)
        node = &node->children[static_cast<std::size_t>(path[i])];
    return *node;
}

// The way from the holder to the target, both given as index paths in the same file.
void SetWay(ObjectLink& link, const std::vector<int>& holder, const std::vector<int>& target) {
    // Counts the shared steps, then climbs from the holder to where the paths part and goes down
    // from there. From {0, 2, 1} to {0, 3} one step is shared, giving up 2 and down {3}; a link to
    // its own object gives up 0 and an empty down. In a scene, two objects under different roots
    // share nothing, so up leads above the root and the first step down picks another root.
    std::size_t common = 0;
    while (common < holder.size() && common < target.size() && holder[common] == target[common])
        ++common;
    link.up = static_cast<int>(holder.size() - common);
    link.down.assign(target.begin() + static_cast<std::ptrdiff_t>(common), target.end());
    link.context = -1;
}

}  // namespace

// The callback lets a template named inside a field value go through this same reader, sharing its
// cache and its check for loops. It captures this, so the reader must stay at its address while
// values_ is in use.
SceneReader::SceneReader(Engine& engine)
    : engine_(engine),
      types_(engine.Types()),
      values_(engine, [this](std::string_view name, const Theme* placing) {
          return TemplateOf(name, placing);
      }) {}

// Reads nothing yet: the file is opened when the returned function runs, and a faulty file fails
// there, before a builder exists to touch the scene. The builder shares the plan through a
// shared_ptr, so it outlives the reader and can run again without reading the file twice.
SceneManager::Reader SceneReader::FileScene(std::string file) {
    return [file = std::move(file)](Engine& engine) -> Result<SceneManager::Builder> {
        Result<ScenePlan> plan = SceneReader(engine).ReadScene(file);
        if (!plan) return Result<SceneManager::Builder>::Fail(plan.Error());
        auto shared = std::make_shared<const ScenePlan>(std::move(*plan));
        return SceneManager::Builder(
            [shared](Scene& scene) { PlanBuilder::BuildScene(*shared, scene); });
    };
}

Result<Template> SceneReader::TemplateFile(Engine& engine, std::string_view file) {
    return SceneReader(engine).TemplateOf(file);
}

Result<Template> SceneReader::TemplateFile(Engine& engine, std::string_view file,
                                           Ref<Component> standIn) {
    Result<std::shared_ptr<const ObjectPlan>> plan = SceneReader(engine).ReadTemplate(file);
    if (!plan) return Result<Template>::Fail(plan.Error());
    std::shared_ptr<const ObjectPlan> shared = *plan;
    return Template(shared->name, [shared, standIn](SceneObject& root) {
        PlanBuilder::BuildInto(*shared, root, standIn.Get());
    });
}

// Always returns false, so a check can record its message and leave in one statement. The object
// path and label are joined as "Room/Door: Light.color"; with no path, as in the execution orders,
// the label stands alone.
bool SceneReader::Fail(const Document& document, int line, const std::string& objectPath,
                       const std::string& label, const std::string& problem) {
    std::string record = objectPath;
    if (!label.empty()) record += (record.empty() ? "" : ": ") + label;
    error_ = ErrorAt(fmt::format("{}:{}", document.path, line), record, problem);
    return false;
}

bool SceneReader::Fail(const Document& document, const std::string& pointer,
                       const std::string& objectPath, const std::string& label,
                       const std::string& problem) {
    return Fail(document, document.json.LineOf(pointer), objectPath, label, problem);
}

// Leaves the document ready for reading: text parsed, context number given, top keys checked and
// theme chosen. The placing theme is the fallback for a file that names none; for a scene it is
// null.
bool SceneReader::Open(std::string_view file, std::string_view rootKey, const Theme* placing,
                       Document& document) {
    document.file = std::string(file);
    document.path = ContentFolder::Current().PathOf(file);
    Result<std::string> text = ContentFolder::Current().Read(file);
    if (!text) {
        error_ = text.Error();
        return false;
    }
    Result<JsonDocument> parsed = JsonReader::ParseWithLines(*text, document.path, {});
    if (!parsed) {
        error_ = parsed.Error();
        return false;
    }
    // Stored before the shape is checked, because Fail takes its line numbers from it.
    document.json = std::move(*parsed);
    // Links read from this file carry this number, by which ResolveValue tells them from links
    // that came in with a template's copy.
    document.context = nextContext_++;
    const Json& root = document.json.root;
    const bool scene = rootKey == "objects";
    const std::string shape =
        scene ? "a scene file is {\"theme\": file, \"executionOrder\": {...}, \"objects\": ...}"
              : "a template file is {\"theme\": file, \"object\": ...}";
    if (!root.is_object() || !root.contains(rootKey)) return Fail(document, "", "", "", shape);
    for (const auto& [key, value] : root.items()) {
        if (key != "theme" && key != rootKey && !(scene && key == "executionOrder"))
            return Fail(document, Child("", key), "", "",
                        fmt::format("unknown key \"{}\"; {}", key, shape));
    }
    document.theme = placing;
    if (root.contains("theme")) {
        const Json& theme = root.at("theme");
        if (!theme.is_string())
            return Fail(document, "/theme", "", "", "the theme is a file's path");
        const std::string& name = theme.get_ref<const std::string&>();
        // Held by unique_ptr, so the plain Theme pointers in documents and in the keys of
        // templates_ stay valid as the cache grows.
        auto cached = themes_.find(name);
        if (cached == themes_.end()) {
            Result<Theme> read = Theme::Read(name);
            if (!read) {
                error_ = read.Error();
                return false;
            }
            cached = themes_.emplace(name, std::make_unique<Theme>(std::move(*read))).first;
            // Before the file's sprite fields are read, which name them.
            if (Result<void> sprites = ThemeSprites::Provide(engine_, *cached->second, values_);
                !sprites) {
                error_ = sprites.Error();
                return false;
            }
        }
        document.theme = cached->second.get();
    }
    return true;
}

Result<ScenePlan> SceneReader::ReadScene(std::string_view file) {
    error_.clear();
    Document document;
    if (!Open(file, "objects", nullptr, document)) return Result<ScenePlan>::Fail(error_);
    const Json& objects = document.json.root.at("objects");
    if (!objects.is_array()) {
        Fail(document, "/objects", "", "", "objects is a list of objects");
        return Result<ScenePlan>::Fail(error_);
    }
    ScenePlan plan;
    if (!ReadExecutionOrder(document, plan)) return Result<ScenePlan>::Fail(error_);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ObjectPlan object;
        if (!ReadObject(document, objects[i], Child("/objects", i), "", object))
            return Result<ScenePlan>::Fail(error_);
        plan.roots.push_back(std::move(object));
    }
    // Has to follow the loop: a link may name an object of a later root, and the index paths need
    // the complete list.
    if (!Resolve(document, plan.roots, true)) return Result<ScenePlan>::Fail(error_);
    return plan;
}

bool SceneReader::ReadExecutionOrder(const Document& document, ScenePlan& out) {
    const Json& root = document.json.root;
    if (!root.contains("executionOrder")) return true;
    const Json& orders = root.at("executionOrder");
    if (!orders.is_object())
        return Fail(document, "/executionOrder", "", "executionOrder",
                    "executionOrder is {\"ComponentType\": order, ...}");
    for (const auto& [name, order] : orders.items()) {
        const std::string at = Child("/executionOrder", name);
        const TypeInfo* type = types_.Find(name);
        if (!type || type->record)
            return Fail(document, at, "", "executionOrder",
                        fmt::format("there is no component type \"{}\"", name));
        if (!order.is_number_integer() || order.get<std::int64_t>() < -1000000 ||
            order.get<std::int64_t>() > 1000000)
            return Fail(document, at, "", "executionOrder." + name,
                        "an execution order is a whole number (lower runs first)");
        out.executionOrder.emplace_back(type, order.get<int>());
    }
    return true;
}

Result<std::shared_ptr<const ObjectPlan>> SceneReader::ReadTemplate(std::string_view file,
                                                                    const Theme* placing) {
    using R = Result<std::shared_ptr<const ObjectPlan>>;
    // The theme is part of the key because a file that names none is read with the theme of
    // whoever places it, so the same file can give different plans under two themes.
    const std::pair<std::string, const Theme*> key(std::string(file), placing);
    if (const auto cached = templates_.find(key); cached != templates_.end()) return cached->second;
    // reading_ is a stack of the files being read. If a.json uses b.json and that uses a.json
    // again, it holds a.json, b.json here, and the message shows "a.json -> b.json -> a.json". A
    // file enters the cache when it is finished, so the check above does not hide the loop.
    if (std::find(reading_.begin(), reading_.end(), file) != reading_.end()) {
        std::string loop;
        for (const std::string& outer : reading_) loop += outer + " -> ";
        error_ = ErrorAt(ContentFolder::Current().PathOf(file), "",
                         fmt::format("the template contains itself ({}{})", loop, file));
        return R::Fail(error_);
    }
    reading_.emplace_back(file);
    Document document;
    auto plan = std::make_shared<ObjectPlan>();
    // A list of one, because the search for link targets works on a list of roots; with sceneLevel
    // false the paths leave this index out.
    std::vector<ObjectPlan> roots(1);
    const bool read =
        Open(file, "object", placing, document) &&
        ReadObject(document, document.json.root.at("object"), "/object", "", roots[0]) &&
        Resolve(document, roots, false);
    // Before the failure is returned, so that a failed read leaves no entry behind and a later
    // attempt is not mistaken for a loop.
    reading_.pop_back();
    if (!read) return R::Fail(error_);
    *plan = std::move(roots[0]);
    templates_.emplace(key, plan);
    return std::shared_ptr<const ObjectPlan>(plan);
}

// Decides by the name's ending: "door.json" is a file, "door" a template in the type registry. The
// comparison with the length is strict, so ".json" alone counts as a registered name. The placing
// theme matters for files only.
Result<Template> SceneReader::TemplateOf(std::string_view name, const Theme* placing) {
    constexpr std::string_view kFileEnding = ".json";
    if (name.size() > kFileEnding.size() &&
        name.substr(name.size() - kFileEnding.size()) == kFileEnding) {
        Result<std::shared_ptr<const ObjectPlan>> plan = ReadTemplate(name, placing);
        if (!plan) return Result<Template>::Fail(plan.Error());
        std::shared_ptr<const ObjectPlan> shared = *plan;
        return Template(shared->name,
                        [shared](SceneObject& root) { PlanBuilder::BuildInto(*shared, root); });
    }
    if (const Template* source = types_.FindTemplate(name)) return *source;
    return Result<Template>::Fail(fmt::format(
        "no template is named \"{}\": name a template file (ending in .json) or a template the "
        "game provides",
        name));
}

// Reads one object and everything below it. The order of the steps matters: the template's copy
// comes first, the object's own values then replace the copy's, overrides change what was copied,
// and own components and children are added after that. Adding at the end keeps the places of the
// template's parts, on which the links resolved inside the template depend.
bool SceneReader::ReadObject(const Document& document, const Json& value,
                             const std::string& pointer, const std::string& parentPath,
                             ObjectPlan& out) {
    if (!value.is_object())
        return Fail(document, pointer, parentPath, "",
                    "an object is written as {\"name\": ..., \"components\": [...], ...}");
    for (const auto& [key, field] : value.items()) {
        if (!OneOf(kObjectKeys, key))
            return Fail(document, Child(pointer, key), parentPath, "",
                        fmt::format("unknown key \"{}\"; an object has {}", key,
                                    fmt::join(kObjectKeys, ", ")));
    }
    // An instance starts as a copy of its template.
    if (value.contains("template")) {
        const Json& file = value.at("template");
        if (!file.is_string())
            return Fail(document, Child(pointer, "template"), parentPath, "",
                        "the template is a template file's path");
        Result<std::shared_ptr<const ObjectPlan>> source =
            ReadTemplate(file.get_ref<const std::string&>(), document.theme);
        if (!source) {
            error_ = fmt::format("{} (used by {}:{})", source.Error(), document.path,
                                 document.json.LineOf(Child(pointer, "template")));
            return false;
        }
        // Copies the whole tree, since the cached plan may serve other instances too.
        out = **source;
    } else if (value.contains("overrides")) {
        return Fail(document, Child(pointer, "overrides"), parentPath, "",
                    "overrides change a template's objects: give the object a template");
    }
    // '/' separates the names in paths, so a name containing it could not be found by one. An
    // instance without a name of its own keeps its template's.
    if (value.contains("name")) {
        const Json& name = value.at("name");
        if (!name.is_string() || name.get_ref<const std::string&>().empty() ||
            name.get_ref<const std::string&>().find('/') != std::string::npos)
            return Fail(document, Child(pointer, "name"), parentPath, "",
                        "a name is a text without '/'");
        out.name = name.get<std::string>();
    } else if (!value.contains("template")) {
        return Fail(document, pointer, parentPath, "", "an object needs a name");
    }
    const std::string objectPath = parentPath.empty() ? out.name : parentPath + "/" + out.name;

    if (!ReadProperties(document, value, pointer, objectPath, out)) return false;
    // Comes before the object's own components and children are read, so overrides see just what
    // the template brought.
    if (value.contains("overrides") && !ReadOverrides(document, value.at("overrides"),
                                                      Child(pointer, "overrides"), objectPath, out))
        return false;
    if (value.contains("components") &&
        !ReadComponents(document, value.at("components"), Child(pointer, "components"), objectPath,
                        out))
        return false;
    if (value.contains("children")) {
        const Json& children = value.at("children");
        const std::string at = Child(pointer, "children");
        if (!children.is_array())
            return Fail(document, at, objectPath, "", "children is a list of objects");
        // The index counts within this file's list, while the child may land behind those of a
        // template: if that has two, the first child written here gets place 2, counted from 0.
        for (std::size_t i = 0; i < children.size(); ++i) {
            ObjectPlan child;
            if (!ReadObject(document, children[i], Child(at, i), objectPath, child)) return false;
            out.children.push_back(std::move(child));
        }
    }
    // Replaces a generator that came with the template; without the key the template's stays.
    if (value.contains("generate") &&
        !ReadGenerate(document, value.at("generate"), Child(pointer, "generate"), objectPath, out))
        return false;
    return true;
}

// Shared by objects and overrides. A key that is absent leaves the current value, be it the
// default or the template's. Other keys are left to the callers, and problems turn up in the order
// of kOverrideKeys, not the file's.
bool SceneReader::ReadProperties(const Document& document, const Json& value,
                                 const std::string& pointer, const std::string& objectPath,
                                 ObjectPlan& out) {
    const ValueReader::Site site{document.json, document.context, document.theme};
    for (const char* key : kOverrideKeys) {
        if (!value.contains(key)) continue;
        const std::string at = Child(pointer, key);
        const Json& field = value.at(key);
        const std::string property = key;
        if (property == "active" || property == "tag") {
            if (property == "active" ? !field.is_boolean() : !field.is_string())
                return Fail(document, at, objectPath, key,
                            property == "active" ? "expects true or false" : "expects a text");
            if (property == "active")
                out.active = field.get<bool>();
            else
                out.tag = field.get<std::string>();
        } else if (property == "layer") {
            // Starts at -1 so that a wrong type, a number out of range and a name that gives no
            // valid layer end in the same message. The number is compared in 64 bits before it is
            // narrowed to int.
            int layer = -1;
            if (field.is_number_integer() && field.get<std::int64_t>() >= 0 &&
                field.get<std::int64_t>() < Layers::kCount)
                layer = field.get<int>();
            else if (field.is_string())
                layer = Layers::NameToLayer(field.get<std::string>());
            if (layer < 0 || layer >= Layers::kCount)
                return Fail(document, at, objectPath, key,
                            fmt::format("expects a layer's name or a number from 0 to {}",
                                        Layers::kCount - 1));
            out.layer = layer;
        } else {
            SceneValue vector;
            const ValueType type = ValueType::Of(ValueKind::Vector3);
            // A single number is a uniform scale: 2 gives (2, 2, 2). Position and rotation do not
            // get this short form here.
            if (property == "scale" && field.is_number()) {
                vector.data = glm::vec3(field.get<float>());
            } else if (auto problem = values_.Read(type, field, at, site, vector)) {
                return Fail(document, problem->pointer, objectPath, key, problem->what);
            }
            const glm::vec3 v = std::get<glm::vec3>(vector.data);
            if (property == "position")
                out.position = v;
            else if (property == "rotation")
                out.rotation = v;
            else
                out.scale = v;
        }
    }
    return true;
}

// Each list entry names one type, so the same type may appear more than once. The plan's order
// becomes the creation order, and component indices in links refer to it, so entries are added at
// the end and none is moved.
bool SceneReader::ReadComponents(const Document& document, const Json& value,
                                 const std::string& pointer, const std::string& objectPath,
                                 ObjectPlan& out) {
    if (!value.is_array())
        return Fail(document, pointer, objectPath, "",
                    "components is a list: [{\"Type\": {\"field\": value}}, ...]");
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        const std::string at = Child(pointer, i);
        if (!entry.is_object() || entry.size() != 1)
            return Fail(document, at, objectPath, "",
                        "a component is written as {\"Type\": {\"field\": value, ...}}");
        const std::string& typeName = entry.begin().key();
        const TypeInfo* type = types_.Find(typeName);
        if (!type || type->record)
            return Fail(document, at, objectPath, "",
                        fmt::format("there is no component type \"{}\" (prowl --list-components "
                                    "lists them)",
                                    typeName));
        if (!type->create)
            return Fail(
                document, at, objectPath, "",
                fmt::format("{} is what other types share and cannot be placed itself", typeName));
        ComponentPlan component;
        component.type = type;
        if (!ReadFields(document, entry.begin().value(), Child(at, typeName), objectPath,
                        component))
            return false;
        out.components.push_back(std::move(component));
    }
    return true;
}

// Serves a new component, whose fields start empty, and an override, where out may already hold
// the template's settings. A field not mentioned keeps its setting, or the component's default if
// it has none.
bool SceneReader::ReadFields(const Document& document, const Json& value,
                             const std::string& pointer, const std::string& objectPath,
                             ComponentPlan& out) {
    if (!value.is_object())
        return Fail(document, pointer, objectPath, out.type->name,
                    "a component's fields are written as {\"field\": value, ...}");
    const ValueReader::Site site{document.json, document.context, document.theme};
    for (const auto& [key, field] : value.items()) {
        const std::string at = Child(pointer, key);
        const std::string label = out.type->name + "." + key;
        const FieldInfo* info = types_.FindField(*out.type, key);
        if (!info) {
            std::vector<std::string> names;
            for (const FieldInfo* known : types_.FieldsOf(*out.type)) names.push_back(known->name);
            return Fail(document, at, objectPath, label,
                        fmt::format("{} has no field \"{}\"; its fields are {}", out.type->name,
                                    key, fmt::join(names, ", ")));
        }
        FieldSetting setting;
        setting.field = info;
        setting.line = document.json.LineOf(at);
        if (auto problem = values_.Read(info->type, field, at, site, setting.value))
            return Fail(document, problem->pointer, objectPath, label + problem->where,
                        problem->what);
        // A later setting of the same field (an override) replaces the earlier.
        auto same = std::find_if(out.fields.begin(), out.fields.end(),
                                 [&](const FieldSetting& s) { return s.field == info; });
        // The new value takes the whole place of the old: an overridden list is replaced, not
        // extended.
        if (same != out.fields.end())
            *same = std::move(setting);
        else
            out.fields.push_back(std::move(setting));
    }
    return true;
}

// Changes the instance's copy in place; the cached template is not touched. Keys are handled in
// the order of the file, which ordered_json keeps and which counts when an override renames an
// object.
bool SceneReader::ReadOverrides(const Document& document, const Json& value,
                                const std::string& pointer, const std::string& objectPath,
                                ObjectPlan& instance) {
    if (!value.is_object())
        return Fail(document, pointer, objectPath, "",
                    "overrides are {\"path in the template\": {\"Component\": {fields}}, ...}");
    for (const auto& [path, changes] : value.items()) {
        const std::string at = Child(pointer, path);
        ObjectPlan* target = &instance;
        // An empty path is the instance itself. Otherwise the walk needs the full path from below
        // the root, taking the first child of that name at each step, unlike a link, which can
        // match by its last names alone.
        if (!path.empty()) {
            for (std::string_view name : Transform::PathNames(path)) {
                auto child = std::find_if(target->children.begin(), target->children.end(),
                                          [&](const ObjectPlan& c) { return c.name == name; });
                if (child == target->children.end()) {
                    target = nullptr;
                    break;
                }
                target = &*child;
            }
        }
        if (!target)
            return Fail(document, at, objectPath, "",
                        fmt::format("the template has no object \"{}\" below its root", path));
        const std::string targetPath = path.empty() ? objectPath : objectPath + "/" + path;
        if (!changes.is_object())
            return Fail(document, at, targetPath, "",
                        "an override is {\"Component\": {fields}, \"active\": ..., ...}");
        if (!ReadProperties(document, changes, at, targetPath, *target)) return false;
        // A new name for the copy's object: later paths of these overrides use it.
        if (changes.contains("name")) {
            const Json& name = changes.at("name");
            if (!name.is_string() || name.get_ref<const std::string&>().empty() ||
                name.get_ref<const std::string&>().find('/') != std::string::npos)
                return Fail(document, Child(at, "name"), targetPath, "",
                            "a name is a text without '/'");
            // If "Door" becomes "Gate" here, a later override must say "Gate/Handle". Links
            // settled inside the template are index paths by now and survive the change; links
            // written in the placing file are resolved later and have to use the new name.
            target->name = name.get<std::string>();
        }
        for (const auto& [key, change] : changes.items()) {
            if (OneOf(kOverrideKeys, key) || key == "name") continue;
            // "Type" is the object's first component of that type, "Type#2" its second.
            std::string typeName = key;
            std::size_t nth = 1;
            // "Light#2" splits into "Light" and 2. A suffix that is not a number, or a negative
            // one, gives 0, which no component matches because seen is at least 1 when it is
            // compared.
            if (const std::size_t hash = key.find('#'); hash != std::string::npos) {
                typeName = key.substr(0, hash);
                nth = static_cast<std::size_t>(std::max(0, std::atoi(key.c_str() + hash + 1)));
            }
            ComponentPlan* component = nullptr;
            std::size_t seen = 0;
            for (ComponentPlan& candidate : target->components) {
                if (candidate.type->name == typeName && ++seen == nth) component = &candidate;
            }
            if (!component)
                return Fail(document, Child(at, key), targetPath, "",
                            fmt::format("no {} component to override here (an override changes "
                                        "name, {} or a component's fields)",
                                        key, fmt::join(kOverrideKeys, ", ")));
            if (!ReadFields(document, change, Child(at, key), targetPath, *component)) return false;
        }
    }
    return true;
}

// Looks up the generator and hands it its parameters while the file is read, so a refusal is
// reported with a line. The function it returns is kept in the plan, and PlanBuilder runs it once
// for each object built from it.
bool SceneReader::ReadGenerate(const Document& document, const Json& value,
                               const std::string& pointer, const std::string& objectPath,
                               ObjectPlan& out) {
    if (!value.is_object() || !value.contains("generator") || !value.at("generator").is_string())
        return Fail(document, pointer, objectPath, "generate",
                    "generate is {\"generator\": name, parameters...}");
    const std::string& name = value.at("generator").get_ref<const std::string&>();
    const GeneratorInfo* generator = types_.FindObjectGenerator(name);
    if (!generator) {
        std::vector<std::string> names;
        for (const GeneratorInfo* known : types_.ObjectGenerators()) names.push_back(known->name);
        return Fail(document, Child(pointer, "generator"), objectPath, "generate",
                    fmt::format("there is no object generator \"{}\"; there are {}", name,
                                fmt::join(names, ", ")));
    }
    GeneratorArgs args;
    const ValueReader::Site site{document.json, document.context, document.theme};
    if (auto problem = values_.ReadArgs(*generator, value, "generator", pointer, site, args))
        return Fail(document, problem->pointer, objectPath, "generate " + name + problem->where,
                    problem->what);
    Result<GeneratorInfo::ObjectFiller> filler = generator->object(args, engine_);
    if (!filler) return Fail(document, pointer, objectPath, "generate " + name, filler.Error());
    out.generate = std::move(*filler);
    return true;
}

// Runs after the file's tree is complete. The index path at has the same form FindPath returns: a
// scene's roots start at {0}, {1} and so on, a template's root at the empty path.
bool SceneReader::Resolve(const Document& document, std::vector<ObjectPlan>& roots,
                          bool sceneLevel) {
    std::vector<int> at;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        at.clear();
        if (sceneLevel) at.push_back(static_cast<int>(i));
        if (!ResolveIn(document, roots, sceneLevel, roots[i], at, roots[i].name)) return false;
    }
    return true;
}

// Goes through copied template objects too, since an override in this file may have put a new link
// on one of them. It changes field values but neither the tree nor its names, so roots can be
// searched while node, a part of it, is being updated.
bool SceneReader::ResolveIn(const Document& document, const std::vector<ObjectPlan>& roots,
                            bool sceneLevel, ObjectPlan& node, std::vector<int>& at,
                            const std::string& objectPath) {
    for (ComponentPlan& component : node.components) {
        for (FieldSetting& setting : component.fields) {
            if (!ResolveValue(document, roots, sceneLevel, setting.field->type, setting.value, at,
                              objectPath, component.type->name + "." + setting.field->name))
                return false;
        }
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        at.push_back(static_cast<int>(i));
        const bool resolved = ResolveIn(document, roots, sceneLevel, node.children[i], at,
                                        objectPath + "/" + node.children[i].name);
        at.pop_back();
        if (!resolved) return false;
    }
    return true;
}

// The field's type says which form the value has, so lists and records are taken apart by type and
// the function calls itself on the parts. Kinds that hold no link succeed at once. A link by name
// that belongs to this file is checked against the plans and then given a way and a component
// index.
bool SceneReader::ResolveValue(const Document& document, const std::vector<ObjectPlan>& roots,
                               bool sceneLevel, const ValueType& type, SceneValue& value,
                               const std::vector<int>& holder, const std::string& objectPath,
                               const std::string& label) {
    ObjectLink* link = nullptr;
    ListenerValue* listener = nullptr;
    switch (type.kind) {
        case ValueKind::List: {
            SceneList& list = std::get<SceneList>(value.data);
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (!ResolveValue(document, roots, sceneLevel, *type.element, list[i], holder,
                                  objectPath, fmt::format("{}[{}]", label, i)))
                    return false;
            }
            return true;
        }
        case ValueKind::Record:
            for (RecordEntry& entry : std::get<RecordValue>(value.data).fields) {
                if (!ResolveValue(document, roots, sceneLevel, entry.field->type, entry.value,
                                  holder, objectPath, label + "." + entry.field->name))
                    return false;
            }
            return true;
        case ValueKind::Object:
        case ValueKind::Component:
            link = &std::get<ObjectLink>(value.data);
            break;
        case ValueKind::Listener:
            listener = &std::get<ListenerValue>(value.data);
            link = &listener->target;
            break;
        default:
            return true;
    }
    // The component type a reference field takes, as the messages name it.
    const auto wanted = [&] {
        const std::string reference = types_.Describe(type);
        return reference.substr(0, reference.size() - std::string(" reference").size());
    };
    // The method a listener names, on one of `candidates`, taking the listener's argument.
    const auto findMethod = [&](const std::vector<const TypeInfo*>& candidates,
                                int& component) -> bool {
        // Takes the first component in plan order with a method of that name; if its argument does
        // not fit, later components are not tried. component receives the place in candidates.
        const MethodTable::Method* method = nullptr;
        for (std::size_t i = 0; !method && i < candidates.size(); ++i) {
            for (const MethodTable::Method* candidate : types_.MethodsOf(*candidates[i])) {
                if (candidate->name == listener->method) {
                    method = candidate;
                    component = static_cast<int>(i);
                    break;
                }
            }
        }
        const std::string where = link->sceneType.empty()
                                      ? fmt::format("component of \"{}\"", link->path)
                                      : link->sceneType;
        if (!method)
            return Fail(document, link->line, objectPath, label,
                        fmt::format("no {} has a method \"{}\"", where, listener->method));
        // An argument written in the file must convert to the method's parameter. Without one the
        // method has to take nothing, or the event has to carry a value to pass on.
        const bool fixed = !std::holds_alternative<std::monostate>(listener->argument);
        const bool fits =
            fixed ? MethodTable::Convert(listener->argument, method->parameter).has_value()
                  : method->parameter == ParameterKind::None || type.eventCarriesValue;
        if (!fits)
            return Fail(document, link->line, objectPath, label,
                        fmt::format("{} takes {}", listener->method,
                                    MethodTable::ArgumentName(method->parameter)));
        return true;
    };
    // Such a link names a component type, so it is checked by that type and not against a planned
    // object. A plain object reference takes whichever type is named.
    if (!link->sceneType.empty()) {
        const TypeInfo* target = types_.Find(link->sceneType);
        int unused = -1;
        if (listener) return findMethod({target}, unused);
        if (type.kind == ValueKind::Component &&
            !(target->prototype && type.accepts(*target->prototype)))
            return Fail(document, link->line, objectPath, label,
                        fmt::format("a {} is not a {}", link->sceneType, wanted()));
        return true;
    }
    // Links that came with a template's copy were settled when that file was read. Looking them up
    // again here could find a different object of the same name.
    if (!link->Pending() || link->context != document.context) return true;
    const std::optional<std::vector<int>> target =
        FindPath(roots, sceneLevel, Transform::PathNames(link->path));
    if (!target)
        return Fail(document, link->line, objectPath, label,
                    fmt::format("no object of {} matches \"{}\"", document.file, link->path));
    const ObjectPlan& node = NodeAt(roots, sceneLevel, *target);
    int component = -1;
    if (type.kind == ValueKind::Component) {
        for (std::size_t i = 0; component < 0 && i < node.components.size(); ++i) {
            const Component* prototype = node.components[i].type->prototype.get();
            if (prototype && type.accepts(*prototype)) component = static_cast<int>(i);
        }
        if (component < 0)
            return Fail(document, link->line, objectPath, label,
                        fmt::format("\"{}\" has no component that is a {}", link->path, wanted()));
    }
    // Listed in the order of node.components, so the place findMethod reports is also the place in
    // the plan.
    if (listener) {
        std::vector<const TypeInfo*> candidates;
        for (const ComponentPlan& planned : node.components) candidates.push_back(planned.type);
        if (!findMethod(candidates, component)) return false;
    }
    // The way is relative to the holder, so it still holds when this plan is copied under another
    // parent as a template.
    SetWay(*link, holder, *target);
    link->component = component;
    return true;
}

}  // namespace engine
