#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Result.h"

namespace engine {

// The folder holding what the game ships besides its code: data files, scripts and the sounds
// the build synthesises. Found at run time, so a copied build, an installed tree or a phone
// package each find their own:
//   1. the folder given on the command line (--content-dir);
//   2. "content" beside the executable (the build puts one there);
//   3. "../share/prowl" from the executable's folder (what `cmake --install` lays out).
// Every read of content goes through Current().Resolve(...).
class ContentFolder {
public:
    // The first usable place in the order above; a failure names the places it looked in.
    static Result<ContentFolder> Locate(const std::string& explicitDir);
    // The same search from a given executable folder.
    static Result<ContentFolder> Locate(const std::string& explicitDir,
                                        const std::string& executableFolder);

    // The folder of the running game: the one the host chose with SetCurrent, else the result
    // of Locate("") on first use (what tests and tools get). Empty, and logged once, when no
    // content can be found. Safe from any thread.
    [[nodiscard]] static ContentFolder Current();
    // Called by the host at start-up, before anything reads content.
    static void SetCurrent(ContentFolder folder);

    // An absolute path; empty only for a folder that could not be found.
    [[nodiscard]] const std::string& Path() const { return path_; }

    // The full path of a file or folder inside, given relative to the folder with '/'
    // separators ("data/items.json"). A path that is empty, absolute or climbs out with ".." is
    // refused (logged, empty result), as is any path in a folder that was not found.
    [[nodiscard]] std::optional<std::string> Resolve(std::string_view relative) const;
    // How messages name a file inside: its full path when it resolves, else `relative` itself.
    [[nodiscard]] std::string PathOf(std::string_view relative) const;
    // The file's whole text, or a message naming the file when it is refused, missing or
    // unreadable.
    [[nodiscard]] Result<std::string> Read(std::string_view relative) const;

private:
    ContentFolder() = default;
    explicit ContentFolder(std::string path) : path_(std::move(path)) {}

    std::string path_;
};

}  // namespace engine
