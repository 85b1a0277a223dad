#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDocument.h"
#include "engine/core/Result.h"

namespace engine {

// The one strict JSON reader behind every file the game reads (saves, preferences, catalogues,
// the input asset, scripts, scene files). Strict means: the whole text must be one JSON value,
// numbers must fit a double, nesting and size are bounded so a hostile file cannot exhaust the
// stack or the memory, and every failure is a message that names the source and the line.
class JsonReader {
public:
    struct Limits {
        // Deepest nesting of objects and arrays accepted.
        int maxDepth = 64;
        // Largest text accepted, in bytes.
        std::size_t maxBytes = 16u << 20;
    };

    // `source` names the text in messages (a file name, "script line 4").
    [[nodiscard]] static Result<nlohmann::ordered_json> Parse(std::string_view text,
                                                              std::string_view source);
    [[nodiscard]] static Result<nlohmann::ordered_json> Parse(std::string_view text,
                                                              std::string_view source,
                                                              const Limits& limits);
    // Parse that also records the line of every value.
    [[nodiscard]] static Result<JsonDocument> ParseWithLines(std::string_view text,
                                                             std::string_view source,
                                                             const Limits& limits);

    // "a/b/~0c" escaping for one pointer step.
    [[nodiscard]] static std::string PointerStep(std::string_view key);
};

}  // namespace engine
