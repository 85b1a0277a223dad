#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine {

// The player's settings and small counters: int, float and string values by key, kept in one
// JSON object file ({"Coins": 12, "Sounds": 0.5, "Name": "x"}). Every change is written at once,
// atomically, so a crash never loses more than the change in flight.
//
// Types are strict: a value is read back only by the getter of the type it was set with, so an
// int key read with GetFloat (or a float key with GetInt) gives the default. On disk the JSON
// number kind tells int from float; floats are always written with a fraction or exponent.
//
// A file that cannot be used (not a regular file, larger than MaxFileBytes, not JSON, not an
// object, a value that is not an int, float or string or does not fit one) is logged, moved aside
// as "<file>.corrupt" (".corrupt.1", ... once that is taken) for inspection, and the store starts
// empty.
//
// Main thread only.
class Preferences {
public:
    static constexpr std::string_view FileName = "prefs.json";
    // A handful of settings and counters; anything larger is not a preferences file.
    static constexpr std::size_t MaxFileBytes = 1u << 20;

    // Loads the file; a missing file is an empty store.
    explicit Preferences(std::string filePath);

    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(const std::string& key,
                                        const std::string& defaultValue = {}) const;

    // Each setter stores the value and writes the file; false when the file could not be written
    // (the value is still kept in memory). A value that is not finite cannot be stored in JSON and
    // is refused.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, std::string value);

    [[nodiscard]] bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    bool Save();

    // Every key with its value, as the file holds them.
    [[nodiscard]] nlohmann::json ToJson() const;

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    // Fills the store from the file; the failure says why the file cannot be used.
    Result<void> Read();
    bool Set(const std::string& key, Value value);

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
