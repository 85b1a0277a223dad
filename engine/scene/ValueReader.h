#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDocument.h"
#include "engine/core/Result.h"
#include "engine/core/SceneValue.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/ValueType.h"

namespace engine {

class Engine;
class Theme;

// Converts the JSON a file writes for one field, or one generator parameter, into its type.
// Assets are made here (sounds read, meshes generated) and shared within one reading of the
// files; references are kept as the path written, for the scene reader to resolve once the
// file's objects are all known.
class ValueReader {
public:
    // Where the value stands in its file.
    struct Site {
        const JsonDocument& document;
        // The file whose objects a reference in it names.
        int context = -1;
        const Theme* theme = nullptr;
    };
    // What went wrong: the value at fault (a JSON pointer), where inside the field (a list
    // index, a record's field: "[2].soundId"), and why.
    struct Problem {
        std::string pointer;
        std::string where;
        std::string what;
    };
    // Reads a template file, or finds a template the code registered, by what a field names;
    // `placing` is the theme of the file the field is written in.
    using TemplateSource =
        std::function<Result<Template>(std::string_view name, const Theme* placing)>;

    ValueReader(Engine& engine, TemplateSource templates);

    [[nodiscard]] std::optional<Problem> Read(const ValueType& type,
                                              const nlohmann::ordered_json& value,
                                              const std::string& pointer, const Site& site,
                                              SceneValue& out);
    // The parameters of a generator: every key of `value` but `skip` must be one of them.
    [[nodiscard]] std::optional<Problem> ReadArgs(const GeneratorInfo& generator,
                                                  const nlohmann::ordered_json& value,
                                                  std::string_view skip, const std::string& pointer,
                                                  const Site& site, GeneratorArgs& out);

private:
    [[nodiscard]] std::optional<Problem> ReadNamed(const ValueType& type,
                                                   const nlohmann::ordered_json& value,
                                                   const std::string& pointer, const Site& site,
                                                   SceneValue& out);
    [[nodiscard]] std::optional<Problem> ReadLayerMask(const nlohmann::ordered_json& value,
                                                       const std::string& pointer, SceneValue& out);
    [[nodiscard]] std::optional<Problem> ReadLink(const nlohmann::ordered_json& value,
                                                  const std::string& pointer, const Site& site,
                                                  ObjectLink& out);
    [[nodiscard]] std::optional<Problem> ReadListener(const ValueType& type,
                                                      const nlohmann::ordered_json& value,
                                                      const std::string& pointer, const Site& site,
                                                      SceneValue& out);
    [[nodiscard]] std::optional<Problem> ReadRecord(const ValueType& type,
                                                    const nlohmann::ordered_json& value,
                                                    const std::string& pointer, const Site& site,
                                                    SceneValue& out);
    [[nodiscard]] std::optional<Problem> ReadMesh(const nlohmann::ordered_json& value,
                                                  const std::string& pointer, const Site& site,
                                                  SceneValue& out);

    Engine& engine_;
    const TypeRegistry& types_;
    TemplateSource templates_;
    std::map<std::string, std::shared_ptr<void>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<void>, std::less<>> meshes_;
    std::map<std::string, std::shared_ptr<void>, std::less<>> controllers_;
};

}  // namespace engine
