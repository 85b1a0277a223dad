/*
 * Resolves names in one process-wide folder and reads, writes and deletes files there.
 * SetDataFolder must come first, since calls that take a file name fail without a folder. The JSON
 * readers rely on ReadRecovering, which offers the file's text and then the backup's to a callback
 * that accepts it or says why not.
 */
#include "game/frame/FileHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace game {
namespace {

// A local static is built on first use, so the folder exists however early a caller asks for it.
std::optional<engine::DataFolder>& Folder() {
    static std::optional<engine::DataFolder> folder;
    return folder;
}

}  // namespace

void FileHandler::SetDataFolder(const engine::DataFolder* folder) {
    if (folder != nullptr) {
        Folder() = *folder;
    } else {
        Folder().reset();
    }
}

std::optional<std::string> FileHandler::GetPath(std::string_view filename) {
    if (!Folder()) {
        engine::Log::Error("No data folder to keep \"{}\" in", filename);
        return std::nullopt;
    }
    return Folder()->PathOf(filename);
}

bool FileHandler::WriteFile(const std::string& path, std::string_view content) {
    return engine::Files::WriteAtomic(path, content, true);
}

std::string FileHandler::ReadFile(const std::string& path) {
    return engine::Files::ReadText(path).value_or(std::string());
}

bool FileHandler::DeleteFile(std::string_view filename) {
    const std::optional<std::string> path = GetPath(filename);
    if (!path) return false;
    // The backup first, and the file only once it is gone: a backup left alone would read as the
    // deleted file.
    return engine::Files::Delete(*path + ".bak") && engine::Files::Delete(*path);
}

bool FileHandler::CheckFileAvailibility(std::string_view filename) {
    const std::optional<std::string> path = GetPath(filename);
    return path && engine::Files::Exists(*path);
}

void FileHandler::MoveAside(const std::string& path, const std::string& problem) {
    std::string aside = path + ".corrupt";
    // With "a.corrupt" taken it tries "a.corrupt.1", then "a.corrupt.2", until a name is free.
    for (int n = 1; engine::Files::Exists(aside); ++n)
        aside = path + ".corrupt." + std::to_string(n);
    if (engine::Files::Rename(path, aside)) {
        engine::Log::Error("{} is unusable ({}); kept as {}", path, problem, aside);
    } else {
        engine::Log::Error("{} is unusable ({})", path, problem);
    }
}

bool FileHandler::ReadRecovering(std::string_view filename, const Accept& accept) {
    const std::optional<std::string> path = GetPath(filename);
    if (!path) return false;
    if (engine::Files::Exists(*path)) {
        std::string problem = "it cannot be read";
        if (const std::optional<std::string> text = engine::Files::ReadText(*path)) {
            engine::Log::Info("{}: {}", filename, *text);
            // Returns before the backup is tried, so old contents do not come back in place of an
            // empty file.
            if (text->empty()) return false;
            // A refusal overwrites `problem` with its reason; otherwise the text set above, for a
            // failed read, is what gets logged.
            if (accept(*text, problem)) return true;
        }
        // Left in place, the bad file would become the backup at the next write and replace the
        // good one.
        MoveAside(*path, problem);
    }
    const std::string backup = *path + ".bak";
    if (!engine::Files::Exists(backup)) return false;
    std::string problem = "it cannot be read";
    if (const std::optional<std::string> text = engine::Files::ReadText(backup)) {
        // The backup is not copied back: the main file stays missing until the next save, and
        // reads keep coming here.
        if (accept(*text, problem)) {
            engine::Log::Warning("{} read from its backup {}", filename, backup);
            return true;
        }
    }
    engine::Log::Error("The backup {} is unusable ({}); starting from defaults", backup, problem);
    return false;
}

}  // namespace game
