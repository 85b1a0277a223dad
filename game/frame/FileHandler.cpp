/*
 * Turns plain file names into paths in the data folder and reads saved files so that a damaged one
 * costs at most the latest save. ReadRecovering is the centre: it offers the file's text to the
 * caller's `accept`, and when that fails it moves the file aside and offers the ".bak" copy.
 * Parsing stays with the callback, so bad content takes the same route as a failed read.
 */
#include "game/frame/FileHandler.h"

#include "engine/platform/Files.h"

namespace game {
namespace {

// Keeps an unusable file byte for byte out of the way, and says so.
void MoveAside(const std::string& path, const std::string& problem) {
    // A failed move is only logged: the caller still goes on to the backup, and the unusable file
    // stays under its own name.
    if (const engine::Result<std::string> aside = engine::Files::MoveAside(path)) {
        engine::Log::Error("{} is unusable ({}); kept as {}", path, problem, *aside);
    } else {
        engine::Log::Error("{} is unusable ({}); {}", path, problem, aside.Error());
    }
}

}  // namespace

std::optional<std::string> FileHandler::GetPath(std::string_view filename) const {
    if (folder_ == nullptr) {
        engine::Log::Error("No data folder to keep \"{}\" in", filename);
        return std::nullopt;
    }
    return folder_->PathOf(filename);
}

bool FileHandler::WriteFile(const std::string& path, std::string_view content) {
    return engine::Files::WriteAtomic(path, content, true);
}

engine::Result<std::string> FileHandler::ReadFile(const std::string& path) {
    return engine::Files::ReadRegular(path, MaxFileBytes);
}

bool FileHandler::DeleteFile(std::string_view filename) const {
    const std::optional<std::string> path = GetPath(filename);
    if (!path) return false;
    // The backup first, and the file only once it is gone: a backup left alone would read as the
    // deleted file.
    return engine::Files::Delete(*path + ".bak") && engine::Files::Delete(*path);
}

bool FileHandler::CheckFileAvailibility(std::string_view filename) const {
    const std::optional<std::string> path = GetPath(filename);
    return path && engine::Files::Exists(*path);
}

engine::Result<void> FileHandler::ReadRecovering(std::string_view filename,
                                                 const Accept& accept) const {
    using Read = engine::Result<void>;
    const std::optional<std::string> path = GetPath(filename);
    if (!path) return Read::Fail(fmt::format("no data folder to read {} from", filename));
    const std::string name(filename);
    if (engine::Files::Exists(*path)) {
        const engine::Result<std::string> text = ReadFile(*path);
        // "{}" is what a fresh start looks like, as when there is no file at all.
        if (text && *text == "{}") return Read::Fail(name + " holds no saved game yet");
        const Read used = text ? accept(*text, name) : Read::Fail(text.Error());
        if (used) return used;
        MoveAside(*path, used.Error());
    }
    const std::string backup = *path + ".bak";
    // Reached both when the file is missing and when it has just been moved aside.
    if (!engine::Files::Exists(backup)) return Read::Fail("there is no " + name + " to read");
    const engine::Result<std::string> text = ReadFile(backup);
    const Read used = text ? accept(*text, name + ".bak") : Read::Fail(text.Error());
    // Nothing is written back here, so reads keep coming to the backup until the next save.
    if (used) {
        engine::Log::Warning("{} read from its backup {}", filename, backup);
        return used;
    }
    MoveAside(backup, used.Error());
    engine::Log::Error("Neither {} nor its backup can be used; starting from defaults", filename);
    return Read::Fail("neither " + name + " nor its backup can be used");
}

}  // namespace game
