#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDocument.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/Theme.h"
#include "engine/scene/ValueReader.h"

namespace engine {

class Engine;

// Reads scene and template files (JSON, paths relative to the content folder) into checked
// plans, before any object exists: every type, field, value, reference, template and asset is
// looked at, so a file that would build wrongly is refused whole with one message naming the
// file, the line, the object's path and the field. One reader is one reading of the files:
// templates, themes and assets read once are shared by everything it reads. Main thread only.
//
//   scene file     {"theme": "ui/Theme.json", "executionOrder": {"Type": order, ...},
//                   "objects": [object, ...]}
//   template file  {"theme": "ui/Theme.json", "object": object}
//   object         {"name": "okBtn", "active": true, "tag": "Untagged", "layer": "Default",
//                   "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//                   "components": [{"Image": {"color": "panel"}}, {"Button": {...}}],
//                   "children": [object, ...],
//                   "generate": {"generator": "SoundCatalogue", parameters...}}
//   an instance    {"template": "templates/ui/Button.json", "name": "okBtn",
//                   "overrides": {"": {"Image": {"color": "play"}},
//                                 "Caption": {"Text": {"text": "OK"}, "active": true},
//                                 "Hinge/Leaf": {"name": "Door1"}},
//                   and any key of an object: set on, or added to, the copy's root}
//
// A template file that names no theme reads its theme names in the theme of the file that
// places it, so one furniture template takes each house's palette. A scene's execution orders
// are set before its objects are built (lower first; the registry before everything).
//
// References are object paths as scripts write them ("Panel/okBtn": the first object, depth
// first in file order, whose name and nearest ancestors' names end so), looked up among the
// objects of the file that writes them, so a template's own references land in each copy.
class SceneReader {
public:
    explicit SceneReader(Engine& engine);

    // For SceneManager::RegisterSceneReader: reads the scene file afresh at each load.
    [[nodiscard]] static SceneManager::Reader FileScene(std::string file);
    // A template file as a Template for Engine::Instantiate.
    [[nodiscard]] static Result<Template> TemplateFile(Engine& engine, std::string_view file);
    // The same, with a component the code made standing in for the root's component of its
    // type (see PlanBuilder::BuildInto): for code that still assembles a scene around a file.
    [[nodiscard]] static Result<Template> TemplateFile(Engine& engine, std::string_view file,
                                                       Ref<Component> standIn);

    [[nodiscard]] Result<ScenePlan> ReadScene(std::string_view file);
    // `placing` is the theme of the file that places the template: its own when it names none.
    [[nodiscard]] Result<std::shared_ptr<const ObjectPlan>> ReadTemplate(
        std::string_view file, const Theme* placing = nullptr);
    // A template file (a name ending in ".json") as a Template for Engine::Instantiate, or a
    // template the code registered under that name.
    [[nodiscard]] Result<Template> TemplateOf(std::string_view name,
                                              const Theme* placing = nullptr);

private:
    struct Document {
        std::string file;  // as named, relative to the content folder
        std::string path;  // where it was read from
        JsonDocument json;
        const Theme* theme = nullptr;
        int context = -1;
    };

    bool Open(std::string_view file, std::string_view rootKey, const Theme* placing,
              Document& document);
    bool ReadExecutionOrder(const Document& document, ScenePlan& out);
    bool ReadObject(const Document& document, const nlohmann::ordered_json& value,
                    const std::string& pointer, const std::string& parentPath, ObjectPlan& out);
    // The object's own values: active, tag, layer, position, rotation, scale.
    bool ReadProperties(const Document& document, const nlohmann::ordered_json& value,
                        const std::string& pointer, const std::string& objectPath, ObjectPlan& out);
    bool ReadComponents(const Document& document, const nlohmann::ordered_json& value,
                        const std::string& pointer, const std::string& objectPath, ObjectPlan& out);
    bool ReadFields(const Document& document, const nlohmann::ordered_json& value,
                    const std::string& pointer, const std::string& objectPath, ComponentPlan& out);
    bool ReadOverrides(const Document& document, const nlohmann::ordered_json& value,
                       const std::string& pointer, const std::string& objectPath,
                       ObjectPlan& instance);
    bool ReadGenerate(const Document& document, const nlohmann::ordered_json& value,
                      const std::string& pointer, const std::string& objectPath, ObjectPlan& out);
    // Turns the references the document wrote into ways from their holders to their targets.
    bool Resolve(const Document& document, std::vector<ObjectPlan>& roots, bool sceneLevel);
    bool ResolveIn(const Document& document, const std::vector<ObjectPlan>& roots, bool sceneLevel,
                   ObjectPlan& node, std::vector<int>& at, const std::string& objectPath);
    bool ResolveValue(const Document& document, const std::vector<ObjectPlan>& roots,
                      bool sceneLevel, const ValueType& type, SceneValue& value,
                      const std::vector<int>& holder, const std::string& objectPath,
                      const std::string& label);

    bool Fail(const Document& document, const std::string& pointer, const std::string& objectPath,
              const std::string& label, const std::string& problem);
    bool Fail(const Document& document, int line, const std::string& objectPath,
              const std::string& label, const std::string& problem);

    Engine& engine_;
    const TypeRegistry& types_;
    ValueReader values_;
    // By file and the theme it was read in.
    std::map<std::pair<std::string, const Theme*>, std::shared_ptr<const ObjectPlan>> templates_;
    std::map<std::string, std::unique_ptr<Theme>, std::less<>> themes_;
    // Template files being read, outermost first: a template must not contain itself.
    std::vector<std::string> reading_;
    int nextContext_ = 0;
    std::string error_;
};

}  // namespace engine
