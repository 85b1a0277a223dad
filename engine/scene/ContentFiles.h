#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Where the game's content files (scenes, templates, the theme, the input asset, the data
// lists) are read from at run time: one folder, set by the host. Until it is set, the content
// folder of the source tree the build came from. Main thread only.
class ContentFiles {
public:
    [[nodiscard]] static const std::string& Folder();
    static void SetFolder(std::string folder);
    // `relative` ("scenes/MainMenu.json") inside the folder.
    [[nodiscard]] static std::string PathOf(std::string_view relative);
    // The file's whole text, or a message naming the file when it is missing or unreadable.
    [[nodiscard]] static Result<std::string> Read(std::string_view relative);
};

}  // namespace engine
