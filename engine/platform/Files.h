#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// File helpers for the save game and the preferences. Failures are logged with the system's
// reason and reported through the return value; nothing throws.
class Files {
public:
    // The largest file ReadRegular takes unless told otherwise.
    static constexpr std::size_t DefaultReadLimit = 16u << 20;

    // The whole of a regular file of at most `maxBytes` bytes. Anything else fails with a message
    // naming the path: a missing file, a directory, a FIFO or a device (never opened for reading,
    // so a FIFO cannot block the caller and /dev/zero cannot fill the memory), a larger file.
    // Callers that treat a missing file as "nothing saved yet" ask Exists first.
    [[nodiscard]] static Result<std::string> ReadRegular(const std::string& path,
                                                         std::size_t maxBytes = DefaultReadLimit);
    // The whole file as bytes. Empty result when it is missing (not logged: callers treat that
    // as "nothing saved yet") or cannot be read (logged).
    [[nodiscard]] static std::optional<std::string> ReadText(const std::string& path);
    [[nodiscard]] static bool Exists(const std::string& path);
    // True when the file is gone afterwards, including when there was none.
    static bool Delete(const std::string& path);
    // Replaces `to` when it exists.
    static bool Rename(const std::string& from, const std::string& to);
    // Moves an unusable file out of the way, keeping it byte for byte as "<path>.corrupt", or
    // "<path>.corrupt.1", ".2", ... when that is taken: a kept copy is never overwritten. The name
    // it now has, or the failure.
    [[nodiscard]] static Result<std::string> MoveAside(const std::string& path);
    // Deletes the temporaries that WriteAtomic leaves behind when the process is killed in the
    // middle of a write, in `folder` (not below it). Only call this while no other process writes
    // there. How many were removed.
    static int RemoveTemporaries(const std::string& folder);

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
