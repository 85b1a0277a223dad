#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/platform/DataFolder.h"
#include "game/frame/JsonFields.h"
#include "game/frame/JsonHelper.h"

namespace game {

// The game's files in the persistent data folder, and the JSON records kept in them. Main thread
// only.
//
// A handler works in the data folder it is given, which the host registers in the engine's
// systems (StorageManager makes one from there whenever it needs it), so two engines in one
// process never share a folder by accident. File names are plain names inside that folder
// (anything else is refused by DataFolder).
//
// Every write replaces the file atomically and durably and keeps the previous contents as
// "<file>.bak", so a crash or a full disk never leaves a half-written file. A file that cannot be
// used when read (not a regular file, larger than MaxFileBytes, empty, not JSON, a wrong value)
// is logged, moved aside as "<file>.corrupt" (or "<file>.corrupt.1", ... when that is taken;
// never deleted or overwritten) and its backup is read instead; an unusable backup is moved aside
// the same way. A missing file whose backup exists reads as the backup.
class FileHandler {
public:
    // The largest saved file read; a hand-made giant is refused rather than exhausting memory.
    static constexpr std::size_t MaxFileBytes = engine::JsonReader::Limits{}.maxBytes;

    // Null leaves no folder, and every operation then fails with a log line.
    explicit FileHandler(const engine::DataFolder* folder) : folder_(folder) {}

    // The data folder, "/", the file name; nothing when there is no folder or the name is bad.
    [[nodiscard]] std::optional<std::string> GetPath(std::string_view filename) const;
    // Replaces the file with `content` (see above). False, logged, when it could not be written;
    // the previous file is then untouched.
    static bool WriteFile(const std::string& path, std::string_view content);
    // The whole text of a regular file of at most MaxFileBytes, or why it cannot be had.
    [[nodiscard]] static engine::Result<std::string> ReadFile(const std::string& path);
    // Deletes the file and its backup; true when both are gone. Errors are logged; a missing file
    // is no error.
    bool DeleteFile(std::string_view filename) const;
    [[nodiscard]] bool CheckFileAvailibility(std::string_view filename) const;

    template <class T>
    bool SaveToJSON(const T& value, std::string_view filename) const {
        const std::optional<std::string> path = GetPath(filename);
        return path && WriteFile(*path, JsonHelper::ToText(value.ToJson()));
    }
    // An empty list deletes the file; any other is saved as {"Items": [...]}.
    template <class T>
    bool SaveToJSON(const std::vector<T>& values, std::string_view filename) const {
        if (values.empty()) return DeleteFile(filename);
        const std::optional<std::string> path = GetPath(filename);
        return path && WriteFile(*path, JsonHelper::ToJson(values));
    }

    // The record in the file, or else in its backup. Fails, saying why, when there is nothing to
    // use: no file and no backup, a file holding exactly "{}" (a fresh start, as no file), or
    // neither the file nor its backup usable (both then moved aside). The caller then starts from
    // the default record. A record read is logged as one line: its size and, when T has
    // `Summary()`, what it holds.
    template <class T>
    [[nodiscard]] engine::Result<T> ReadFromJSON(std::string_view filename) const {
        std::optional<T> value;
        const engine::Result<void> read = ReadRecovering(
            filename,
            [&value](std::string_view text, const std::string& source) -> engine::Result<void> {
                engine::Result<T> record = ParseRecord<T>(text, source);
                if (!record) return engine::Result<void>::Fail(record.Error());
                if constexpr (requires { record->Summary(); }) {
                    engine::Log::Info("{}: {} bytes, {}", source, text.size(), record->Summary());
                } else {
                    engine::Log::Info("{}: {} bytes", source, text.size());
                }
                value = std::move(record).Value();
                return {};
            });
        if (!read) return engine::Result<T>::Fail(read.Error());
        return std::move(*value);
    }
    // The record in `text`, read as ReadFromJSON reads a file's; `source` names it in messages.
    template <class T>
    [[nodiscard]] static engine::Result<T> ParseRecord(std::string_view text,
                                                       const std::string& source) {
        const engine::Result<engine::JsonDocument> document =
            engine::JsonReader::ParseWithLines(text, source, {});
        if (!document) return engine::Result<T>::Fail(document.Error());
        JsonFields fields(document->root, {}, *document, "");
        T record = T::FromJson(fields);
        if (!fields.Ok())
            return engine::Result<T>::Fail(engine::ErrorAt(source, "", fields.Message()));
        return record;
    }
    // The list in the file's "Items"; fails in the cases where ReadFromJSON does.
    template <class T>
    [[nodiscard]] engine::Result<std::vector<T>> ReadListFromJSON(std::string_view filename) const {
        std::vector<T> values;
        const engine::Result<void> read = ReadRecovering(
            filename,
            [&values](std::string_view text, const std::string& source) -> engine::Result<void> {
                engine::Result<std::vector<T>> list = JsonHelper::FromJson<T>(text, source);
                if (!list) return engine::Result<void>::Fail(list.Error());
                engine::Log::Info("{}: {} bytes, {} records", source, text.size(), list->size());
                values = std::move(list).Value();
                return {};
            });
        if (!read) return engine::Result<std::vector<T>>::Fail(read.Error());
        return values;
    }

private:
    // Takes the text of a file and its name; fails, saying why, when it cannot be used.
    using Accept =
        std::function<engine::Result<void>(std::string_view text, const std::string& source)>;

    // Hands the text of the file, or else of its backup, to `accept` until it takes one (see the
    // class comment); fails when neither was taken.
    engine::Result<void> ReadRecovering(std::string_view filename, const Accept& accept) const;

    const engine::DataFolder* folder_;
};

}  // namespace game
