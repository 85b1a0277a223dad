#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {

// A parsed JSON text with where each of its values began, so a reader can name the line of a
// faulty record. Values are addressed by JSON pointer ("/objects/3/components/0/speed").
struct JsonDocument {
    nlohmann::ordered_json root;
    // JSON pointer of every value -> its 1-based line in the text. The root is "".
    std::unordered_map<std::string, int> lines;

    // The line of the value at `pointer`, or of its nearest enclosing value; 0 when unknown.
    [[nodiscard]] int LineOf(std::string_view pointer) const;
};

}  // namespace engine
