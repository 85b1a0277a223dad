/*
 * Checks where the game's content folder is found and which paths may be asked of it. The
 * table-driven half builds a folder tree in a temporary place, calls Locate with an optional given
 * folder and the executable's folder, and compares the folder found or the failure text. The rest
 * resolves relative paths against a located folder, and finally uses Current to check that the
 * build really put its content next to the test executable.
 */
#include "engine/platform/ContentFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Folders below the test's temporary folder: the executable's is "prefix/bin".
struct LocateCase {
    const char* name;
    std::vector<std::string> existing;  // folders made first
    std::string explicitDir;            // relative to the temporary folder; empty: none
    std::string expected;               // the folder found, or empty for a failure
    std::string failureNames;           // a piece of the failure message
};

void PrintTo(const LocateCase& c, std::ostream* out) {
    *out << c.name;
}

class ContentFolderLocateTest : public testing::TestWithParam<LocateCase> {};

TEST_P(ContentFolderLocateTest, TakesTheFirstPlaceThatExists) {
    const LocateCase& c = GetParam();
    TempFolder temp;
    // The result is compared as text below, so symlinks in the temporary folder's own path are
    // resolved first.
    const std::string root = fs::canonical(temp.Path()).string();
    for (const std::string& folder : c.existing) fs::create_directories(root + "/" + folder);

    // An empty value has to stay empty. Joined to the root it would name the temporary folder
    // itself, which exists, and the later places would never be tried.
    const std::string explicitDir = c.explicitDir.empty() ? "" : root + "/" + c.explicitDir;
    const Result<ContentFolder> found = ContentFolder::Locate(explicitDir, root + "/prefix/bin");

    if (c.expected.empty()) {
        ASSERT_FALSE(found);
        EXPECT_NE(found.Error().find(c.failureNames), std::string::npos) << found.Error();
    } else {
        ASSERT_TRUE(found) << found.Error();
        EXPECT_EQ(found->Path(), root + "/" + c.expected);
    }
}

// The cases walk down the order of preference: the given folder, then "content" beside the
// executable, then "share/prowl" next to "bin". A given folder that is missing is a failure even
// when "prefix/bin/content" exists; there is no falling back.
INSTANTIATE_TEST_SUITE_P(
    Order, ContentFolderLocateTest,
    testing::Values(
        LocateCase{"GivenFolderWins",
                   {"mine", "prefix/bin/content", "prefix/share/prowl"},
                   "mine",
                   "mine",
                   ""},
        LocateCase{"GivenFolderMustExist",
                   {"prefix/bin/content"},
                   "missing",
                   "",
                   "missing\" given by --content-dir is not a folder"},
        LocateCase{"BesideTheExecutable",
                   {"prefix/bin/content", "prefix/share/prowl"},
                   "",
                   "prefix/bin/content",
                   ""},
        LocateCase{"InstalledShareFolder",
                   {"prefix/bin", "prefix/share/prowl"},
                   "",
                   "prefix/share/prowl",
                   ""},
        LocateCase{"NowhereNamesWhereItLooked", {"prefix/bin"}, "", "", "prefix/bin/content nor "}),
    [](const testing::TestParamInfo<LocateCase>& info) { return info.param.name; });

TEST(ContentFolderTest, ResolvesOnlyPathsInsideTheFolder) {
    TempFolder temp;
    const Result<ContentFolder> folder = ContentFolder::Locate(temp.Path(), "");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->Resolve("data/items.json"), folder->Path() + "/data/items.json");
    // The result is normalised: the leading "./" goes and the doubled slash becomes one.
    EXPECT_EQ(folder->Resolve("./scripts//demo.jsonl"), folder->Path() + "/scripts/demo.jsonl");

    LogCapture log;
    // The last path looks as if it starts inside, but goes down one level and up two, so it ends
    // beside the folder.
    for (const char* outside : {"", "/etc/passwd", "../prefs.json", "data/../../x"}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(folder->Resolve(outside), std::nullopt);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Refusing content path \"../prefs.json\""));
}

// What the tests themselves read: the build's content, found beside the test executable.
TEST(ContentFolderTest, TheBuildPutsContentBesideItsExecutables) {
    const ContentFolder current = ContentFolder::Current();
    ASSERT_FALSE(current.Path().empty());
    const std::optional<std::string> sounds = current.Resolve("sounds");
    // Stops here when nothing was resolved, because the next line dereferences the optional.
    ASSERT_TRUE(sounds);
    EXPECT_TRUE(fs::is_regular_file(*sounds + "/click.wav"));
}

}  // namespace
}  // namespace engine
