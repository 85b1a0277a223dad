#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine {

// What a script step's field may hold.
enum class FieldType {
    Text,      // a non-empty string
    String,    // any string, empty included
    Number,    // a number a float can hold
    Duration,  // a number of seconds, 0 or more
    Count,     // a whole number, 0 or more, that fits an int
    Int,       // a whole number that fits an int
    Bool,
    Vec3,    // [x, y, z] of Numbers
    Scalar,  // a number, string or bool
};

struct StepField {
    std::string name;
    FieldType type = FieldType::Text;
    bool required = false;
};

// The fields one kind of script step takes. Unknown fields are refused too, so a misspelt
// optional field does not silently fall back to its default.
class StepSchema {
public:
    StepSchema() = default;
    StepSchema(std::vector<StepField> fields,
               std::vector<std::vector<std::string>> exactlyOneOf = {})
        : fields_(std::move(fields)), exactlyOneOf_(std::move(exactlyOneOf)) {}

    // Fails saying why the step object does not fit. The "do" field is not checked here.
    [[nodiscard]] Result<void> Check(const nlohmann::json& step) const;

private:
    std::vector<StepField> fields_;
    // Groups of optional fields of which exactly one must be present.
    std::vector<std::vector<std::string>> exactlyOneOf_;
};

}  // namespace engine
