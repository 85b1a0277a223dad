/*
 * Resolves relative content names against one process-wide folder and reads the files as text.
 * Folder, PathOf and Read all go through Current, so SetFolder affects every later call but not
 * paths already handed out.
 */
#include "engine/scene/ContentFiles.h"

#include <utility>

#include "engine/platform/Files.h"

#ifndef PROWL_CONTENT_DIR
#error "PROWL_CONTENT_DIR is set by engine/CMakeLists.txt"
#endif

namespace engine {
namespace {

std::string& Current() {
    // Set up on first use, so it is ready even when called during static initialisation.
    static std::string folder = PROWL_CONTENT_DIR;
    return folder;
}

}  // namespace

const std::string& ContentFiles::Folder() {
    return Current();
}

void ContentFiles::SetFolder(std::string folder) {
    Current() = std::move(folder);
}

std::string ContentFiles::PathOf(std::string_view relative) {
    return Current() + "/" + std::string(relative);
}

Result<std::string> ContentFiles::Read(std::string_view relative) {
    const std::string path = PathOf(relative);
    if (!Files::Exists(path)) return Result<std::string>::Fail(ErrorAt(path, "", "no such file"));
    std::optional<std::string> text = Files::ReadText(path);
    if (!text) return Result<std::string>::Fail(ErrorAt(path, "", "cannot be read"));
    return std::move(*text);
}

}  // namespace engine
