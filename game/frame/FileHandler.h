#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "game/frame/JsonFields.h"
#include "game/frame/JsonHelper.h"

namespace game {

// The game's files in the persistent data folder, and the JSON records kept in them. Main thread
// only.
//
// The folder is process-wide: StorageManager sets it from the DataFolder that the host registers
// in the engine's systems when it is created; tests set their own. File names are plain names
// inside that folder (anything else is refused by DataFolder).
//
// Every write replaces the file atomically and durably and keeps the previous contents as
// "<file>.bak", so a crash or a full disk never leaves a half-written file. A file that cannot be
// used when read (unreadable, not JSON, a wrong value) is logged, moved aside as
// "<file>.corrupt" (or "<file>.corrupt.1", ... when that is taken; never deleted or overwritten)
// and its backup is read instead; failing that, the default value is used. A missing file whose
// backup exists reads as the backup.
class FileHandler {
public:
    // Copies the folder; null leaves no folder, and every operation then fails with a log line.
    static void SetDataFolder(const engine::DataFolder* folder);

    // The data folder, "/", the file name; nothing when there is no folder or the name is bad.
    [[nodiscard]] static std::optional<std::string> GetPath(std::string_view filename);
    // Replaces the file with `content` (see above). False, logged, when it could not be written;
    // the previous file is then untouched.
    static bool WriteFile(const std::string& path, std::string_view content);
    // The whole text; empty when the file is missing or unreadable.
    [[nodiscard]] static std::string ReadFile(const std::string& path);
    // Deletes the file and its backup; true when both are gone. Errors are logged; a missing file
    // is no error.
    static bool DeleteFile(std::string_view filename);
    [[nodiscard]] static bool CheckFileAvailibility(std::string_view filename);

    template <class T>
    static bool SaveToJSON(const T& value, std::string_view filename) {
        const std::optional<std::string> path = GetPath(filename);
        return path && WriteFile(*path, JsonHelper::ToText(value.ToJson()));
    }
    // An empty list deletes the file; any other is saved as {"Items": [...]}.
    template <class T>
    static bool SaveToJSON(const std::vector<T>& values, std::string_view filename) {
        if (values.empty()) return DeleteFile(filename);
        const std::optional<std::string> path = GetPath(filename);
        return path && WriteFile(*path, JsonHelper::ToJson(values));
    }

    // The record in the file. The default record when the file is empty or "{}", when it is
    // missing and has no backup, or when neither it nor its backup can be used.
    template <class T>
    [[nodiscard]] static T ReadFromJSON(std::string_view filename) {
        T value{};
        ReadRecovering(filename, [&value](std::string_view text, std::string& problem) {
            const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
            if (document.is_discarded()) {
                problem = "it is not valid JSON";
                return false;
            }
            JsonFields fields(document, {});
            T read = T::FromJson(fields);
            if (!fields.Ok()) {
                problem = fields.Problem();
                return false;
            }
            value = std::move(read);
            return true;
        });
        return value;
    }
    // The list in the file's "Items"; empty in the cases where ReadFromJSON gives the default.
    template <class T>
    [[nodiscard]] static std::vector<T> ReadListFromJSON(std::string_view filename) {
        std::vector<T> values;
        ReadRecovering(filename, [&values](std::string_view text, std::string& problem) {
            std::optional<std::vector<T>> read = JsonHelper::FromJson<T>(text, problem);
            if (read) values = std::move(*read);
            return read.has_value();
        });
        return values;
    }

private:
    using Accept = std::function<bool(std::string_view text, std::string& problem)>;

    // Hands the text of the file, or else of its backup, to `accept` until it takes one (see the
    // class comment). False when neither was taken, or the file is empty: a new start.
    static bool ReadRecovering(std::string_view filename, const Accept& accept);
    static void MoveAside(const std::string& path, const std::string& problem);
};

}  // namespace game
