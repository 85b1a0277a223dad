/*
 * Picks and creates the data folder once, then turns plain file names into full paths inside it.
 * Resolve returns an object even on failure, so callers learn of trouble from the log and from
 * later calls.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string DefaultLocation() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is skipped and HOME is tried instead; "/srv/data" gives "/srv/data/prowl".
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
        // The empty path is kept, which makes PathOf refuse every name.
        return DataFolder(std::move(dir));
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        Log::Error("Cannot create the data folder {}: {}", dir, error.message());
    } else {
        Log::Info("Data folder: {}", dir);
    }
    return DataFolder(std::move(dir));
}

std::optional<std::string> DataFolder::PathOf(std::string_view fileName) const {
    if (path_.empty()) {
        Log::Error("No data folder to keep \"{}\" in", fileName);
        return std::nullopt;
    }
    // The explicit length 3 keeps the NUL in the searched set; as a plain C string it would end
    // before it.
    const bool bad = fileName.empty() || fileName == "." || fileName == ".." ||
                     fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (bad) {
        Log::Error("Refusing data file name \"{}\": expected a plain file name", fileName);
        return std::nullopt;
    }
    return (std::filesystem::path(path_) / fileName).string();
}

}  // namespace engine
