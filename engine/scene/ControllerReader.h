#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class AnimatorController;

// Reads an animator controller file (JSON, a path relative to the content folder): what the
// Animator's "controller" field names. A file that the controller would refuse in part is
// refused whole, with the file, the line and what is wrong.
//
//   {"parameters": [{"name": "open", "type": "Trigger"}, {"name": "speed", "type": "Float",
//                    "default": 1}],
//    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Closed",
//                "states": [{"name": "Closed", "motions": [motion, ...]}, ...],
//                "transitions": [{"from": "Closed", "to": "Opened",
//                                 "conditions": [{"trigger": "open"}], "exitTime": 1}]}]}
//   motion     {"target": "Hinge/Leaf", "property": "Rotation", "from": [0, 0, 0],
//               "to": [0, 90, 0], "fromCurrent": true, "duration": 0.8, "ease": "InOut",
//               "wrap": "Once"}
//   condition  {"trigger": name}, {"true": name}, {"false": name}, or {"equals": name,
//               "value": 2} (also "notEquals", "greater", "less")
class ControllerReader {
public:
    [[nodiscard]] static Result<std::shared_ptr<const AnimatorController>> Read(
        std::string_view file);
};

}  // namespace engine
