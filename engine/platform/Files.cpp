/*
 * Reads, checks, deletes, renames and atomically replaces files through POSIX calls, reporting
 * failure by return value. A replacement is written to a temporary file, synced and closed, then
 * renamed over the target, so readers find either the old contents or the new, never a mixture.
 * The optional backup is made just before that rename, while the target still names the old
 * contents.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// A write may take only part of the bytes, so the rest is offered again until none is left; an
// interrupted call is simply repeated. On false, errno still holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; without it a power cut can bring back the old directory entry.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::Warning("Cannot sync folder {}: {}", folder, Reason(errno));
    }
    if (fd >= 0) ::close(fd);
}

// Makes "<path>.bak" name the current contents of `path`. A hard link shares the old file's data,
// so nothing is copied; the rename that follows replaces only the name `path`. Where links are not
// supported the contents are copied through a second atomic write.
bool KeepAsBackup(const std::string& path) {
    const std::string backup = path + ".bak";
    // Process id and counter together keep link names apart between processes and between threads.
    static std::atomic<unsigned> counter{0};
    const std::string link =
        backup + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    // link() refuses a name that already exists, so an older backup cannot be linked over
    // directly. The link gets a temporary name first, and the rename then replaces the old backup
    // in one step.
    if (::link(path.c_str(), link.c_str()) == 0) {
        if (std::rename(link.c_str(), backup.c_str()) == 0) return true;
        ::unlink(link.c_str());
        return false;
    }
    const std::optional<std::string> previous = Files::ReadText(path);
    // This call leaves keepBackup off, so it does not make a backup of the backup.
    return previous && Files::WriteAtomic(backup, *previous);
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and gives an empty result without a warning.
        if (errno != ENOENT) Log::Warning("Cannot open {}: {}", path, Reason(errno));
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            Log::Warning("Cannot read {}: {}", path, Reason(errno));
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

bool Files::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool Files::Delete(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("Cannot delete {}: {}", path, Reason(errno));
    return false;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    Log::Error("Cannot rename {} to {}: {}", from, to, Reason(errno));
    return false;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes, bool keepBackup) {
    const std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    // The temporary file sits beside the target because a rename cannot cross file systems.
    std::string temp = path + ".tmp.XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Cannot write {}: cannot create a temporary file: {}", path, Reason(errno));
        return false;
    }
    // The error number arrives by value, since close and unlink may overwrite errno before it is
    // logged.
    const auto fail = [&](std::string_view step, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("Cannot write {}: {} failed: {}", path, step, Reason(error));
        return false;
    };
    if (!WriteAll(fd, bytes)) return fail("write", errno);
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on incomplete contents.
    if (::fsync(fd) != 0) return fail("fsync", errno);
    const int closed = ::close(fd);
    // Cleared even when close failed, so that fail does not close the same descriptor number
    // twice.
    fd = -1;
    if (closed != 0) return fail("close", errno);

    if (keepBackup && Exists(path) && !KeepAsBackup(path)) {
        ::unlink(temp.c_str());
        Log::Error("Cannot write {}: the previous contents could not be kept as a backup", path);
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno);
    // The new contents are in place from here on, so a failed folder sync is only a warning.
    SyncFolder(folder);
    return true;
}

}  // namespace engine
