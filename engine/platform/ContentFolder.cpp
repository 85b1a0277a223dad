/*
 * Finds the folder that holds the game's content and turns relative names into full paths inside
 * it. Locate tries the candidate places in order, and its result becomes the process-wide folder,
 * kept behind a mutex and set either by SetCurrent or by the first call to Current. Read and
 * PathOf both go through Resolve, so one set of checks decides which names are accepted. A folder
 * with an empty path stands for "not found" and makes Resolve refuse every name.
 */
#include "engine/platform/ContentFolder.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Where the installed tree keeps the content, from the folder of the installed executable.
constexpr std::string_view kInstalledFromBin = "../share/prowl";

// Follows the /proc/self/exe link, so the result does not depend on the working directory. On
// failure it is empty, which Locate turns into its own error.
std::string ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        Log::Warning("The executable's own path cannot be read: {}", error.message());
        return {};
    }
    return executable.parent_path().string();
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Normalising works on the text alone: "/opt/bin/../share/prowl" becomes "/opt/share/prowl".
std::string Absolute(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? path : absolute).lexically_normal().string();
}

struct CurrentFolder {
    std::mutex mutex;
    std::optional<ContentFolder> folder;
};

CurrentFolder& Shared() {
    static CurrentFolder current;
    return current;
}

}  // namespace

Result<ContentFolder> ContentFolder::Locate(const std::string& explicitDir) {
    // The executable is looked up only when no folder was given, so an explicit one never causes
    // the /proc warning.
    return Locate(explicitDir, explicitDir.empty() ? ExecutableFolder() : std::string());
}

Result<ContentFolder> ContentFolder::Locate(const std::string& explicitDir,
                                            const std::string& executableFolder) {
    if (!explicitDir.empty()) {
        // A wrong explicit folder fails here instead of falling back to the other places, which
        // could quietly load different content.
        if (!IsFolder(explicitDir)) {
            return Result<ContentFolder>::Fail("The content folder \"" + explicitDir +
                                               "\" given by --content-dir is not a folder");
        }
        return ContentFolder(Absolute(explicitDir));
    }
    if (executableFolder.empty()) {
        return Result<ContentFolder>::Fail(
            "No content folder: the executable's folder is unknown; pass --content-dir");
    }
    const fs::path beside = fs::path(executableFolder) / "content";
    if (IsFolder(beside)) return ContentFolder(Absolute(beside));
    const fs::path installed = fs::path(executableFolder) / kInstalledFromBin;
    if (IsFolder(installed)) return ContentFolder(Absolute(installed));
    return Result<ContentFolder>::Fail("No content folder: neither " + Absolute(beside) + " nor " +
                                       Absolute(installed) + " exists; pass --content-dir");
}

ContentFolder ContentFolder::Current() {
    CurrentFolder& shared = Shared();
    // Held during the search too, so threads arriving together search once. Locate must therefore
    // never call Current.
    const std::lock_guard lock(shared.mutex);
    if (!shared.folder) {
        Result<ContentFolder> located = Locate("");
        if (located) {
            shared.folder = std::move(*located);
        } else {
            Log::Error("{}", located.Error());
            // Storing the empty folder stops later calls from repeating the search and its error;
            // SetCurrent can still replace it.
            shared.folder = ContentFolder();
        }
    }
    return *shared.folder;
}

void ContentFolder::SetCurrent(ContentFolder folder) {
    CurrentFolder& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    Log::Info("Content folder: {}", folder.Path());
    shared.folder = std::move(folder);
}

std::optional<std::string> ContentFolder::Resolve(std::string_view relative) const {
    if (path_.empty()) {
        Log::Error("No content folder to find \"{}\" in", relative);
        return std::nullopt;
    }
    const fs::path inside(relative);
    bool climbs = false;
    // Whole components are compared: "a..b/c" passes, while "data/../x" is refused although it
    // would stay inside.
    for (const fs::path& part : inside) climbs = climbs || part == "..";
    if (relative.empty() || inside.is_absolute() || climbs ||
        relative.find('\0') != std::string_view::npos) {
        Log::Error("Refusing content path \"{}\": expected a path inside the content folder",
                   relative);
        return std::nullopt;
    }
    return (fs::path(path_) / inside).lexically_normal().string();
}

std::string ContentFolder::PathOf(std::string_view relative) const {
    return Resolve(relative).value_or(std::string(relative));
}

Result<std::string> ContentFolder::Read(std::string_view relative) const {
    const std::optional<std::string> path = Resolve(relative);
    if (!path) {
        return Result<std::string>::Fail(
            ErrorAt(std::string(relative), "", "not a file inside the content folder"));
    }
    // Checked first because ReadText gives the same empty result for a missing file and an
    // unreadable one.
    if (!Files::Exists(*path)) return Result<std::string>::Fail(ErrorAt(*path, "", "no such file"));
    std::optional<std::string> text = Files::ReadText(*path);
    if (!text) return Result<std::string>::Fail(ErrorAt(*path, "", "cannot be read"));
    return std::move(*text);
}

}  // namespace engine
