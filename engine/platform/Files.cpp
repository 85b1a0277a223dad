#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <fmt/format.h>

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

// Appends what is left to read of `fd` to `text`: 0, the errno of a failed read, or EFBIG once
// `text` would pass `maxBytes`.
int ReadAll(int fd, std::size_t maxBytes, std::string& text) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > maxBytes) return EFBIG;
    }
}

// "<name>.tmp.XXXXXX" (WriteAtomic's temporary) or "<name>.bak.tmp.<pid>.<n>" (the backup's
// link), nothing else: a player's own file that merely has ".tmp." in its name stays.
bool IsTemporaryName(std::string_view name) {
    const std::size_t at = name.rfind(".tmp.");
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view tail = name.substr(at + 5);
    const auto all = [](std::string_view text, auto allowed) {
        if (text.empty()) return false;
        for (const char c : text)
            if (!allowed(static_cast<unsigned char>(c))) return false;
        return true;
    };
    if (tail.size() == 6 && all(tail, [](unsigned char c) { return std::isalnum(c) != 0; }))
        return true;
    // The backup link's name ends in ".bak.tmp.<pid>.<n>".
    if (!name.substr(0, at).ends_with(".bak")) return false;
    const std::size_t dot = tail.find('.');
    return dot != std::string_view::npos &&
           all(tail.substr(0, dot), [](unsigned char c) { return std::isdigit(c) != 0; }) &&
           all(tail.substr(dot + 1), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

Result<std::string> Files::ReadRegular(const std::string& path, std::size_t maxBytes) {
    using Read = Result<std::string>;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Read::Fail(fmt::format("{}: cannot be opened: {}", path, Reason(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Read::Fail(fmt::format("{}: cannot be read: {}", path, Reason(error)));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Read::Fail(fmt::format("{}: is not a regular file", path));
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return Read::Fail(
            fmt::format("{}: is larger than {} bytes ({} bytes)", path, maxBytes, info.st_size));
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    // The file may grow while it is read.
    const int error = ReadAll(fd, maxBytes, text);
    ::close(fd);
    if (error == EFBIG)
        return Read::Fail(fmt::format("{}: is larger than {} bytes", path, maxBytes));
    if (error != 0) return Read::Fail(fmt::format("{}: cannot be read: {}", path, Reason(error)));
    return text;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Warning("Cannot open {}: {}", path, Reason(errno));
        return std::nullopt;
    }
    std::string text;
    const int error = ReadAll(fd, std::string::npos, text);
    ::close(fd);
    if (error != 0) {
        Log::Warning("Cannot read {}: {}", path, Reason(error));
        return std::nullopt;
    }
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

Result<std::string> Files::MoveAside(const std::string& path) {
    for (int n = 0; n < 100000; ++n) {
        const std::string aside =
            n == 0 ? path + ".corrupt" : path + ".corrupt." + std::to_string(n);
        // A link fails when the name is taken, where a rename would replace a kept copy.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            if (::unlink(path.c_str()) == 0) return aside;
            const int error = errno;
            ::unlink(aside.c_str());
            return Result<std::string>::Fail(
                fmt::format("{} cannot be moved aside: {}", path, Reason(error)));
        }
        if (errno == EEXIST) continue;
        // Directories (and some file systems) cannot be linked: rename onto a free name.
        struct stat info {};
        if (::lstat(aside.c_str(), &info) == 0) continue;
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        return Result<std::string>::Fail(
            fmt::format("{} cannot be moved aside: {}", path, Reason(errno)));
    }
    return Result<std::string>::Fail(fmt::format("{} cannot be moved aside: no free name", path));
}

int Files::RemoveTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsTemporaryName(name) || !entry->is_regular_file(error)) continue;
        if (Delete(entry->path().string())) ++removed;
    }
    if (removed > 0)
        Log::Info("Removed {} temporaries of interrupted saves in {}", removed, folder);
    return removed;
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
