/*
 * Keeps a flat map of typed values in memory and mirrors it to one JSON file. Construction runs
 * Load, which fills the map through Read, or leaves it empty when the file is missing or refused.
 * From then on the getters answer from the map, while setters and deletions change the map first
 * and then go through Save, which turns the whole map into text with ToJson and replaces the file.
 * The variant's held type picks the JSON number kind on writing, and that kind picks the type on
 * reading, so types survive a restart.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Unsigned numbers are checked apart because get<std::int64_t> would wrap a huge one:
// 18446744073709551615 would become -1 and pass the signed range test. 2147483647 is accepted,
// 2147483648 gives an empty result.
std::optional<int> AsInt(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return {};
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return {};
    }
    return static_cast<int>(number);
}

}  // namespace

Preferences::Preferences(std::string filePath) : path_(std::move(filePath)) {
    Load();
}

void Preferences::Load() {
    if (!Files::Exists(path_)) return;
    const Result<void> problem = Read();
    if (problem) return;

    // Read fills the map key by key, so a failure at the third key leaves the first two behind.
    // Clearing makes the outcome either the whole file or nothing.
    values_.clear();
    // Moved before any setter can run, as the next Save writes to this same path and would replace
    // the contents.
    if (const Result<std::string> aside = Files::MoveAside(path_)) {
        Log::Warning("Preferences file {} is unusable ({}); kept as {}, using defaults", path_,
                     problem.Error(), *aside);
    } else {
        Log::Warning("Preferences file {} is unusable ({}); using defaults ({})", path_,
                     problem.Error(), aside.Error());
    }
}

Result<void> Preferences::Read() {
    using Read = Result<void>;
    const Result<std::string> text = Files::ReadRegular(path_, MaxFileBytes);
    if (!text) return Read::Fail(text.Error());
    JsonReader::Limits limits;
    // The store is flat: one object of plain values.
    limits.maxDepth = 1;
    limits.maxBytes = MaxFileBytes;
    const Result<nlohmann::ordered_json> document = JsonReader::Parse(*text, path_, limits);
    if (!document) return Read::Fail(document.Error());
    if (!document->is_object()) return Read::Fail("it is not a JSON object");
    for (const auto& [key, value] : document->items()) {
        // True for signed and unsigned integers alike, so 12 is stored as an int, while 12.0 takes
        // the float branch.
        if (value.is_number_integer()) {
            const std::optional<int> number = AsInt(value);
            if (!number) return Read::Fail("\"" + key + "\" is outside the int range");
            values_[key] = *number;
        } else if (value.is_number_float()) {
            // Narrowed, a larger number would become infinity, which JSON cannot hold: the next
            // write would make the whole file unreadable.
            const double number = value.get<double>();
            if (!std::isfinite(number) ||
                std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
                return Read::Fail("\"" + key + "\" is outside the float range");
            }
            values_[key] = static_cast<float>(number);
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            return Read::Fail("\"" + key + "\" is not an int, float or string");
        }
    }
    return {};
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // get_if gives null instead of throwing when the entry holds another type, so a mismatch ends
    // in the default just like a missing key.
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

bool Preferences::SetInt(const std::string& key, int value) {
    return Set(key, value);
}

bool Preferences::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        // JSON has no NaN or infinity; writing one would make the whole file unreadable.
        Log::Warning("Preference \"{}\" not set: {} is not a finite number", key, value);
        return false;
    }
    return Set(key, value);
}

bool Preferences::SetString(const std::string& key, std::string value) {
    return Set(key, std::move(value));
}

bool Preferences::Set(const std::string& key, Value value) {
    // Replaces the type along with the value: a string set over an int key makes GetInt give its
    // default from then on.
    values_.insert_or_assign(key, std::move(value));
    return Save();
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

bool Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key counts as success and leaves the file untouched.
    if (values_.erase(key) == 0) return true;
    return Save();
}

bool Preferences::DeleteAll() {
    values_.clear();
    return Save();
}

bool Preferences::Save() {
    // Invalid UTF-8 in a string is written as U+FFFD instead of failing the whole file.
    const std::string text =
        ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return Files::WriteAtomic(path_, text);
}

nlohmann::json Preferences::ToJson() const {
    // Starting from an explicit object makes an empty store come out as {}; a default json value
    // would be null, which Read refuses.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values_) {
        // A float widens exactly to double, and the double is written with enough digits to
        // read back bit for bit, so the float comes back equal. 1.0f is written as 1.0.
        nlohmann::json& slot = document[entry.first];
        std::visit([&slot](const auto& held) { slot = held; }, entry.second);
    }
    return document;
}

}  // namespace engine
