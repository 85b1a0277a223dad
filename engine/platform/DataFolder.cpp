/*
 * Picks and creates the folder for the player's data, and claims it for one running game. Resolve
 * only works out the location and tries to create it, logging any failure. Open builds on it: it
 * checks that the folder is usable, takes an exclusive lock and only then clears leftover
 * temporaries, since before the lock they could belong to another game's unfinished save. PathOf
 * then maps plain file names into the folder.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// A relative XDG_DATA_HOME is skipped in favour of HOME. With XDG_DATA_HOME=/x the result is
// "/x/prowl"; with neither variable usable it is empty.
std::string DefaultLocation() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return (std::filesystem::path(xdg) / "prowl").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return (std::filesystem::path(home) / ".local" / "share" / "prowl").string();
    }
    return {};
}

}  // namespace

DataFolder DataFolder::Resolve(const std::string& explicitDir) {
    std::string dir = explicitDir.empty() ? DefaultLocation() : explicitDir;
    if (dir.empty()) {
        Log::Error("No data folder: pass --data-dir or set XDG_DATA_HOME or HOME");
        return DataFolder(std::move(dir));
    }
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(dir, error);
    if (error) {
        Log::Error("Cannot create the data folder {}: {}", dir, error.message());
    } else {
        Log::Info("Data folder: {}", dir);
    }
    return DataFolder(std::move(dir));
}

Result<DataFolder> DataFolder::Open(const std::string& explicitDir) {
    using Opened = Result<DataFolder>;
    DataFolder folder = Resolve(explicitDir);
    const std::string& dir = folder.path_;
    if (dir.empty())
        return Opened::Fail("No data folder: pass --data-dir or set XDG_DATA_HOME or HOME");
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        return Opened::Fail(
            fmt::format("The data folder {} is not a folder that can be used{}", dir,
                        std::filesystem::exists(dir, error) ? " (a file is in its place)" : ""));
    }
    // Creating or renaming entries in a folder needs both write and search permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        return Opened::Fail(fmt::format("The data folder {} cannot be written: {}", dir,
                                        std::generic_category().message(errno)));
    }
    const std::string lockPath = (std::filesystem::path(dir) / LockName).string();
    // O_CLOEXEC matters for the lock: a program started by the game would otherwise inherit the
    // descriptor and could hold the lock after the game has quit. O_NOFOLLOW makes a symbolic link
    // in the lock file's place fail.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return Opened::Fail(fmt::format("The data folder {} cannot be locked: {}", dir,
                                        std::generic_category().message(errno)));
    }
    // The lock belongs to the open descriptor, not to the file's existence, so a ".lock" left by a
    // crashed game does not block the next start. LOCK_NB reports a held lock at once instead of
    // waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            return Opened::Fail(fmt::format(
                "Another copy of the game is already playing with the data folder {}; close it "
                "first, or pass another --data-dir",
                dir));
        }
        return Opened::Fail(fmt::format("The data folder {} cannot be locked: {}", dir,
                                        std::generic_category().message(reason)));
    }
    // The descriptor lives on the heap so that copies of the folder share it; the deleter closes
    // it when the last copy goes.
    folder.lock_ = std::shared_ptr<const int>(new int(fd), [](const int* held) {
        ::close(*held);
        delete held;
    });
    // Nobody else writes here now, so whatever temporaries are left come from a save cut short.
    Files::RemoveTemporaries(dir);
    return folder;
}

std::optional<std::string> DataFolder::PathOf(std::string_view fileName) const {
    if (path_.empty()) {
        Log::Error("No data folder to keep \"{}\" in", fileName);
        return std::nullopt;
    }
    // The explicit length 3 keeps the NUL in the set, which would otherwise end the literal early.
    // Names such as "a..b" pass.
    const bool bad = fileName.empty() || fileName == "." || fileName == ".." ||
                     fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (bad) {
        Log::Error("Refusing data file name \"{}\": expected a plain file name", fileName);
        return std::nullopt;
    }
    return (std::filesystem::path(path_) / fileName).string();
}

}  // namespace engine
