// The preferences file: whatever it holds, the store starts (from the file or empty), and what
// it writes back is read back whole on the next start, never refused.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "fuzz/FuzzSupport.h"

namespace {

// A private folder, in memory where the system has one, removed when the run ends. Kept for the
// whole run (never destroyed), so the removal at exit can still name it.
const std::string& Folder() {
    static const std::string* folder = [] {
        const std::string base = std::filesystem::exists("/dev/shm")
                                     ? std::string("/dev/shm")
                                     : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/prowl-fuzz-prefs-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        auto* made = new std::string(pattern);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return made;
    }();
    return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string path = Folder() + "/prefs.json";
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directory(Folder());
    if (!engine::Files::WriteAtomic(path,
                                    std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;

    engine::Preferences first(path);
    const nlohmann::json loaded = first.ToJson();
    const bool keptAside = engine::Files::Exists(path + ".corrupt");
    fuzz::Require(keptAside || engine::Files::Exists(path), "a refused file is kept aside");
    if (keptAside) fuzz::Require(loaded.empty(), "a refused file leaves the store empty");

    fuzz::Require(first.Save(), "the store is written");
    engine::Preferences second(path);
    fuzz::Require(!engine::Files::Exists(path + ".corrupt.1") &&
                      (keptAside || !engine::Files::Exists(path + ".corrupt")),
                  "what the store writes is never refused");
    fuzz::Require(second.ToJson() == loaded, "what the store writes reads back whole");
    return 0;
}
