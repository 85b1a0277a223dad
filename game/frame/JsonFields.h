#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDocument.h"

namespace game {

// Reads the fields of one JSON object of a saved file, strictly. A missing key leaves the field
// as it was (its default); a value of the wrong kind, or one the field cannot hold, is a problem.
// Only the first problem is kept, phrased with the field's place in the file (and its line, when
// the reader has the document's lines), so the caller can log it and refuse the whole file instead
// of loading half-wrong data.
class JsonFields {
public:
    // `where` prefixes every problem ("environmentIniItems[2].", or empty for the top level).
    JsonFields(const nlohmann::ordered_json& object, std::string where);
    // Also names the line of each faulty value: `object` is the value at JSON pointer `pointer`
    // of `document` (which must outlive the reader).
    JsonFields(const nlohmann::ordered_json& object, std::string where,
               const engine::JsonDocument& document, std::string pointer);

    void Read(std::string_view key, int& field);
    void Read(std::string_view key, float& field);
    void Read(std::string_view key, bool& field);
    void Read(std::string_view key, std::string& field);
    // As Read (int or float), and a value below 0 is a problem too.
    template <class T>
    void ReadNotNegative(std::string_view key, T& field) {
        T value = field;
        Read(key, value);
        if (value < T{}) {
            Fail(key, "is negative");
            return;
        }
        field = value;
    }

    // The object being read.
    [[nodiscard]] const nlohmann::ordered_json& Whole() const { return object_; }
    // The array or object under `key`; null when the key is missing or holds something else
    // (the latter is a problem).
    [[nodiscard]] const nlohmann::ordered_json* Array(std::string_view key);
    [[nodiscard]] const nlohmann::ordered_json* Object(std::string_view key);

    // Readers for `value`, element `index` of the array under `key` or the object under `key`,
    // whose problems name that place.
    [[nodiscard]] JsonFields Element(const nlohmann::ordered_json& value, std::string_view key,
                                     std::size_t index) const;
    [[nodiscard]] JsonFields Nested(const nlohmann::ordered_json& value,
                                    std::string_view key) const;

    // Records a problem of the field under `key` (kept only if it is the first).
    void Fail(std::string_view key, std::string_view problem);
    // Takes over the first problem of a nested reader.
    void Adopt(const JsonFields& nested);

    [[nodiscard]] bool Ok() const { return problem_.empty(); }
    // The first problem: the field's place and what is wrong with it.
    [[nodiscard]] const std::string& Problem() const { return problem_; }
    // The line of the first problem's value; 0 when unknown.
    [[nodiscard]] int Line() const { return line_; }
    // "line N: <problem>", or the problem alone when the line is unknown.
    [[nodiscard]] std::string Message() const;

    // A float as written to a saved file: widened exactly, so it reads back equal. JSON has no NaN
    // or infinity (they would be written as null and make the file unreadable), so those are
    // written as 0 with a warning.
    [[nodiscard]] static nlohmann::ordered_json Float(float value);

private:
    [[nodiscard]] const nlohmann::ordered_json* Find(std::string_view key) const;

    const nlohmann::ordered_json& object_;
    std::string where_;
    const engine::JsonDocument* document_ = nullptr;
    std::string pointer_;
    std::string problem_;
    int line_ = 0;
};

}  // namespace game
