#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Result.h"

namespace engine {

// The folder where the game keeps what must survive a restart (preferences, save game).
class DataFolder {
public:
    // `explicitDir` (from --data-dir) when not empty, else $XDG_DATA_HOME/prowl (only when it is
    // absolute, as the XDG rules require), else $HOME/.local/share/prowl. The folder is created
    // with its parents; a failure is logged and later writes into it fail the same way.
    static DataFolder Resolve(const std::string& explicitDir);
    // The folder a run of the game keeps its progress in: Resolve, then refuse what cannot hold
    // it (no location, a file in its place, a folder that cannot be created or written), lock it
    // so that a second game on the same folder is refused instead of overwriting this one's
    // progress, and remove the temporaries of saves that were cut short. The lock lasts as long as
    // the returned folder or a copy of it.
    [[nodiscard]] static Result<DataFolder> Open(const std::string& explicitDir);

    // The lock file's name inside the folder.
    static constexpr std::string_view LockName = ".lock";

    // Empty when no location could be worked out (no --data-dir, XDG_DATA_HOME nor HOME).
    [[nodiscard]] const std::string& Path() const { return path_; }

    // Full path of a file directly inside the folder. Game code passes plain file names, never
    // paths: a name that is empty, ".", "..", or contains '/', '\\' or NUL is refused (logged,
    // empty result), so nothing can reach outside the folder.
    [[nodiscard]] std::optional<std::string> PathOf(std::string_view fileName) const;

private:
    explicit DataFolder(std::string path) : path_(std::move(path)) {}

    std::string path_;
    // The open lock file, shared by the copies; closed, and so released, with the last one.
    std::shared_ptr<const int> lock_;
};

}  // namespace engine
