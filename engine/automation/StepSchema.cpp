/*
 * Checks a step's JSON object against the fields its kind declares. Check first goes through the
 * fields present, refusing unknown names and wrong values, then looks for missing required fields,
 * and last tests the exactly-one-of groups. It returns at the first problem, so a step with
 * several reports one. Mismatch holds the rules per type and returns the wording that Check puts
 * in its message.
 */
#include "engine/automation/StepSchema.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

// Unsigned values are compared as unsigned, because one above the int64 range would change when
// read as signed. 2147483647 fits and 2147483648 does not; 5.0 is stored as a float and is
// refused.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// The engine works in floats; a larger number would not convert.
bool FitsFloat(const nlohmann::json& value) {
    // The type test comes first because get<double> throws on a non-number. Comparing as doubles
    // lets 1e39 be seen as too large, the float limit being about 3.4e38.
    return value.is_number() &&
           std::abs(value.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

// What the value should have been, or nothing when it fits.
std::optional<std::string_view> Mismatch(const nlohmann::json& value, FieldType type) {
    switch (type) {
        case FieldType::Text:
            if (value.is_string() && !value.get_ref<const std::string&>().empty()) return {};
            return "a non-empty string";
        case FieldType::String:
            if (value.is_string()) return {};
            return "a string";
        case FieldType::Number:
            if (FitsFloat(value)) return {};
            return "a number within the float range";
        case FieldType::Duration:
            // Has no upper bound: 1e300 passes here but not as a Number.
            if (value.is_number() && value.get<double>() >= 0.0) return {};
            return "a number of seconds, 0 or more";
        case FieldType::Count:
            // FitsInt has already capped the value, so the int64 read cannot overflow, and 0 to
            // 2147483647 remains.
            if (FitsInt(value) && value.get<std::int64_t>() >= 0) return {};
            return "a whole number, 0 or more";
        case FieldType::Int:
            if (FitsInt(value)) return {};
            return "a whole number in the int range";
        case FieldType::Bool:
            if (value.is_boolean()) return {};
            return "true or false";
        case FieldType::Vec3:
            if (value.is_array() && value.size() == 3 &&
                std::all_of(value.begin(), value.end(),
                            [](const nlohmann::json& part) { return FitsFloat(part); })) {
                return {};
            }
            return "an array of three numbers";
        case FieldType::Scalar:
            if (value.is_number() || value.is_string() || value.is_boolean()) return {};
            return "a number, string or bool";
    }
    // Reached only when type holds none of the values above; whatever the JSON value is, it is
    // then refused.
    return "of a known type";
}

}  // namespace

Result<void> StepSchema::Check(const nlohmann::json& step) const {
    for (const auto& item : step.items()) {
        // Named copies: clang 14 lambdas cannot capture structured bindings.
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        // The step's kind is not one of its declared fields and would otherwise be reported as
        // unknown.
        if (name == "do") continue;
        const auto field = std::find_if(fields_.begin(), fields_.end(),
                                        [&](const StepField& known) { return known.name == name; });
        if (field == fields_.end())
            return Result<void>::Fail(fmt::format("unknown field \"{}\"", name));
        if (const auto expected = Mismatch(value, field->type)) {
            return Result<void>::Fail(fmt::format("\"{}\" must be {}", name, *expected));
        }
    }
    for (const StepField& field : fields_) {
        // A key with a null value counts as present here, but the loop above has already refused
        // it, as no field type accepts null.
        if (field.required && !step.contains(field.name)) {
            return Result<void>::Fail(fmt::format("missing field \"{}\"", field.name));
        }
    }
    for (const auto& group : exactlyOneOf_) {
        const auto present =
            std::count_if(group.begin(), group.end(),
                          [&](const std::string& name) { return step.contains(name); });
        // For a group of two names, giving neither counts 0 and giving both counts 2; both cases
        // fail with the same message.
        if (present != 1) {
            return Result<void>::Fail(
                fmt::format("needs exactly one of \"{}\"", fmt::join(group, "\", \"")));
        }
    }
    return {};
}

}  // namespace engine
