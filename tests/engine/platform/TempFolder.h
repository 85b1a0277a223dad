/*
 * Creates a uniquely named folder on construction and removes the tree on destruction, so the
 * object must outlive whatever uses its paths. Copying is disabled because two owners would remove
 * the same folder.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine::test {

// A fresh folder per test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = testing::TempDir() + "prowl-platform-XXXXXX";
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern then holds the real name.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        // Tests take write permission away; give it back so everything can be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error)) {
            if (entry.is_directory(error)) {
                // The iterator enters a subfolder only after this body, so the permission is back
                // in time.
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
            }
        }
        // The iterator does not visit the root itself, so it is handled separately.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }
    // Only joins the path; nothing is created.
    [[nodiscard]] std::string File(std::string_view name) const {
        return path_ + "/" + std::string(name);
    }

private:
    std::string path_;
};

}  // namespace engine::test
