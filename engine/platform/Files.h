#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File helpers for the save game and the preferences. Failures are logged with the system's
// reason and reported through the return value; nothing throws.
class Files {
public:
    // The whole file as bytes. Empty result when it is missing (not logged: callers treat that
    // as "nothing saved yet") or cannot be read (logged).
    [[nodiscard]] static std::optional<std::string> ReadText(const std::string& path);
    [[nodiscard]] static bool Exists(const std::string& path);
    // True when the file is gone afterwards, including when there was none.
    static bool Delete(const std::string& path);
    // Replaces `to` when it exists.
    static bool Rename(const std::string& from, const std::string& to);

    // Replaces the file so that a crash or a full disk at any point leaves either the old or the
    // new contents, never a mix: writes a temporary file beside it, syncs it, renames it over the
    // target and syncs the folder. On failure the old file is untouched, the temporary is removed
    // and the result is false. With `keepBackup` the previous contents are first kept as
    // "<path>.bak" (also atomically); failing to do so fails the whole write.
    // New files are readable by their owner only.
    static bool WriteAtomic(const std::string& path, std::string_view bytes,
                            bool keepBackup = false);
};

}  // namespace engine
