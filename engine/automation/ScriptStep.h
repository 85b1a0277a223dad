#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// One line of a script, already checked against its step's fields.
struct ScriptStep {
    int line = 0;
    std::string action;     // the line's "do"
    nlohmann::json fields;  // the whole object, "do" included
};

}  // namespace engine
