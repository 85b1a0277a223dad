/*
 * Looks up keys in one JSON object, checks the kind and range of each value, and holds on to the
 * first problem. Find serves the typed Read overloads, Array and Object, which report through
 * Fail. Element and Nested make readers for inner values, extending both the readable place and
 * the JSON pointer. An inner reader keeps its problem to itself until the caller passes it to
 * Adopt. The JSON object is held by reference, so it must outlive the reader.
 */
#include "game/frame/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace game {

JsonFields::JsonFields(const nlohmann::ordered_json& object, std::string where)
    : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) {
        // A non-empty place ends in a dot meant for a following key, so the last character is cut:
        // "environmentIniItems[2]." gives "environmentIniItems[2] is not a JSON object".
        problem_ = where_.empty() ? "the top level is not a JSON object"
                                  : where_.substr(0, where_.size() - 1) + " is not a JSON object";
    }
}

JsonFields::JsonFields(const nlohmann::ordered_json& object, std::string where,
                       const engine::JsonDocument& document, std::string pointer)
    : JsonFields(object, std::move(where)) {
    document_ = &document;
    pointer_ = std::move(pointer);
    // The delegated constructor ran before the document was set, so a problem it found has no line
    // yet.
    if (!problem_.empty()) line_ = document_->LineOf(pointer_);
}

std::string JsonFields::Message() const {
    return line_ > 0 ? "line " + std::to_string(line_) + ": " + problem_ : problem_;
}

const nlohmann::ordered_json* JsonFields::Find(std::string_view key) const {
    // The constructor has already recorded this problem; every key now counts as missing and the
    // fields keep their defaults.
    if (!object_.is_object()) return nullptr;
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

void JsonFields::Fail(std::string_view key, std::string_view problem) {
    if (!problem_.empty()) return;
    problem_ = where_ + std::string(key) + " " + std::string(problem);
    if (document_) {
        // "handInventoryItems[1]" names an element: its pointer step is the index.
        std::string step(key);
        if (const std::size_t open = step.find('['); open != std::string::npos) {
            // In the example the bracket is at 18 and the size is 21, so 21 - 18 - 2 = 1 character
            // is taken from position 19: the index "1".
            step = engine::JsonReader::PointerStep(step.substr(0, open)) + "/" +
                   step.substr(open + 1, step.size() - open - 2);
        } else {
            step = engine::JsonReader::PointerStep(step);
        }
        line_ = document_->LineOf(pointer_ + "/" + step);
    }
}

void JsonFields::Adopt(const JsonFields& nested) {
    // An earlier problem of this reader wins. Otherwise the nested text and line are copied as
    // they are, since the nested reader has already put its own place in them; a nested reader
    // without a problem changes nothing.
    if (!problem_.empty()) return;
    problem_ = nested.problem_;
    line_ = nested.line_;
}

void JsonFields::Read(std::string_view key, int& field) {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr) return;
    // Unsigned values are tested first because is_number_integer is true for them as well. Read as
    // signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            field = static_cast<int>(number);
            return;
        }
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            field = static_cast<int>(number);
            return;
        }
    } else {
        Fail(key, "is not an integer");
        return;
    }
    // Reached only by integers that do not fit, such as 2147483648; the field keeps its old value.
    Fail(key, "is outside the integer range");
}

void JsonFields::Read(std::string_view key, float& field) {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_number()) {
        Fail(key, "is not a number");
        return;
    }
    const double number = value->get<double>();
    // Checked while still a double, because 1e39 is finite there but beyond the float maximum of
    // about 3.4e38, and narrowing it would be undefined.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        Fail(key, "is outside the float range");
        return;
    }
    field = static_cast<float>(number);
}

void JsonFields::Read(std::string_view key, bool& field) {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_boolean()) {
        Fail(key, "is not true or false");
        return;
    }
    field = value->get<bool>();
}

void JsonFields::Read(std::string_view key, std::string& field) {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_string()) {
        Fail(key, "is not a string");
        return;
    }
    field = value->get<std::string>();
}

const nlohmann::ordered_json* JsonFields::Array(std::string_view key) {
    const nlohmann::ordered_json* value = Find(key);
    // A missing key gives null without recording a problem, so callers can treat it as an empty
    // list.
    if (value == nullptr || value->is_array()) return value;
    Fail(key, "is not an array");
    return nullptr;
}

const nlohmann::ordered_json* JsonFields::Object(std::string_view key) {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr || value->is_object()) return value;
    Fail(key, "is not an object");
    return nullptr;
}

JsonFields JsonFields::Element(const nlohmann::ordered_json& value, std::string_view key,
                               std::size_t index) const {
    // The closing dot lets Fail append a key directly: "Items" and 2 at the top level give
    // "Items[2].", and later "Items[2].Quantity is negative". The matching pointer ends in "/2".
    std::string where = where_ + std::string(key) + "[" + std::to_string(index) + "].";
    if (!document_) return JsonFields(value, std::move(where));
    return JsonFields(
        value, std::move(where), *document_,
        pointer_ + "/" + engine::JsonReader::PointerStep(key) + "/" + std::to_string(index));
}

JsonFields JsonFields::Nested(const nlohmann::ordered_json& value, std::string_view key) const {
    std::string where = where_ + std::string(key) + ".";
    if (!document_) return JsonFields(value, std::move(where));
    return JsonFields(value, std::move(where), *document_,
                      pointer_ + "/" + engine::JsonReader::PointerStep(key));
}

nlohmann::ordered_json JsonFields::Float(float value) {
    if (std::isfinite(value)) return static_cast<double>(value);
    engine::Log::Warning("A number that is not finite ({}) is saved as 0", value);
    return 0.0;
}

}  // namespace game
