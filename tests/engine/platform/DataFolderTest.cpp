/*
 * Checks how the folder for saved data is chosen, opened and protected. Resolve picks a location
 * from an explicit folder, XDG_DATA_HOME or HOME and creates it, logging an error when it can't.
 * Open instead returns a failure as a Result, locks the folder for as long as a copy of the
 * DataFolder lives, and clears temporaries left by interrupted saves. PathOf then turns plain file
 * names into paths and refuses the rest. The tests work on real folders and set the two
 * environment variables for themselves.
 */
#include "engine/platform/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using test::ScopedEnv;
using test::TempFolder;

// Values starting with '/' are placed inside the test's temporary folder; others are used as is.
struct ResolveCase {
    const char* name;
    std::string explicitDir;
    // Without a value the variable is unset, which is a different case from one set to empty text;
    // both have a row in the table below.
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

class DataFolderResolveTest : public testing::TestWithParam<ResolveCase> {
protected:
    // Unset, empty and relative values pass through unchanged, so the cases can test how those are
    // treated. "/xdg" becomes the temporary folder's path followed by "/xdg".
    [[nodiscard]] std::optional<std::string> InTemp(const std::optional<std::string>& value) const {
        if (!value || !value->starts_with('/')) return value;
        return folder_.Path() + *value;
    }

    TempFolder folder_;
};

TEST_P(DataFolderResolveTest, PicksTheFirstUsableLocationAndCreatesIt) {
    const ResolveCase& c = GetParam();
    // Both variables are set before Resolve runs and stay set until the test body ends, so the
    // settings of whoever runs the tests don't decide the result.
    ScopedEnv xdg("XDG_DATA_HOME", InTemp(c.xdgDataHome));
    ScopedEnv home("HOME", InTemp(c.home));

    const DataFolder folder = DataFolder::Resolve(*InTemp(c.explicitDir));

    EXPECT_EQ(folder.Path(), *InTemp(c.expected));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
}

// An explicit folder is used exactly as given, while "prowl" is added below XDG_DATA_HOME and
// ".local/share/prowl" below HOME. A relative or empty XDG_DATA_HOME counts as not set, so those
// rows end in the home folder.
INSTANTIATE_TEST_SUITE_P(
    Order, DataFolderResolveTest,
    testing::Values(
        ResolveCase{"ExplicitWins", "/given/deep", "/xdg", "/home", "/given/deep"},
        ResolveCase{"XdgDataHome", "", "/xdg", "/home", "/xdg/prowl"},
        ResolveCase{"RelativeXdgIgnored", "", "relative/xdg", "/home", "/home/.local/share/prowl"},
        ResolveCase{"EmptyXdgIgnored", "", "", "/home", "/home/.local/share/prowl"},
        ResolveCase{"HomeWhenNoXdg", "", std::nullopt, "/home", "/home/.local/share/prowl"}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return info.param.name; });

TEST(DataFolderTest, ReportsFoldersItCannotUse) {
    TempFolder temp;
    {
        // With no explicit folder and neither variable there is no candidate left. The DataFolder
        // is still returned, with an empty path, and PathOf must then give nothing rather than a
        // path made from an empty folder.
        ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        ScopedEnv home("HOME", std::nullopt);
        LogCapture log;
        const DataFolder folder = DataFolder::Resolve("");
        EXPECT_TRUE(folder.Path().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No data folder"));
        EXPECT_EQ(folder.PathOf("prefs.json"), std::nullopt);
    }
    {
        // A folder can't be made below a regular file, whoever runs the test, so this fails for
        // root too.
        std::ofstream(temp.File("plainfile")) << "x";
        LogCapture log;
        DataFolder::Resolve(temp.File("plainfile/sub"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot create the data folder"));
    }
}

TEST(DataFolderTest, PathOfAcceptsOnlyPlainFileNames) {
    TempFolder temp;
    const DataFolder folder = DataFolder::Resolve(temp.Path());

    EXPECT_EQ(folder.PathOf("prefs.json"), temp.Path() + "/prefs.json");
    EXPECT_EQ(folder.PathOf("StorageData.json.bak"), temp.Path() + "/StorageData.json.bak");

    // The last name carries its length, 5 + 1 + 5 = 11 bytes, so the zero byte in the middle is
    // kept. Read as a C string it would look like the harmless "prefs".
    const std::string_view refused[] = {"",
                                        ".",
                                        "..",
                                        "/etc/passwd",
                                        "../prefs.json",
                                        "sub/prefs.json",
                                        "prefs.json/",
                                        "..\\prefs.json",
                                        std::string_view("prefs\0/../x", 11)};
    for (const std::string_view name : refused) {
        SCOPED_TRACE(testing::Message() << "name \"" << name << "\"");
        // A new capture for every name, so a message about an earlier one can't satisfy the check.
        LogCapture log;
        EXPECT_EQ(folder.PathOf(name), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Refusing data file name"));
    }
}

TEST(DataFolderTest, OpenRefusesWhatCannotHoldTheGameAndLocksTheFolder) {
    TempFolder temp;
    std::ofstream(temp.File("plainfile")) << "x";
    // Two ways to fail: the path is itself a file, or its parent is one. The error has to name the
    // folder asked for.
    for (const std::string& dir : {temp.File("plainfile"), temp.File("plainfile/sub")}) {
        SCOPED_TRACE(dir);
        const Result<DataFolder> opened = DataFolder::Open(dir);
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.Error().find(dir), std::string::npos) << opened.Error();
    }

    const std::string dir = temp.File("data");
    {
        const Result<DataFolder> first = DataFolder::Open(dir);
        ASSERT_TRUE(first) << first.Error();
        const DataFolder copy = *first;  // holds the lock too
        // This second Open comes from the same process, so the lock has to hold between two opens
        // within one process as well.
        const Result<DataFolder> second = DataFolder::Open(dir);
        ASSERT_FALSE(second);
        EXPECT_NE(second.Error().find("Another copy of the game"), std::string::npos)
            << second.Error();
    }
    // Released with the last copy.
    EXPECT_TRUE(DataFolder::Open(dir));
}

TEST(DataFolderTest, OpenRemovesOnlyTheTemporariesOfInterruptedSaves) {
    TempFolder temp;
    // What is removed ends in ".tmp." and six letters or digits, or in ".tmp." and two numbers
    // joined by a dot.
    const std::string leftovers[] = {"StorageData.json.tmp.a1B2c3", "prefs.json.tmp.ZZZZZZ",
                                     "StorageData.json.bak.tmp.4242.7"};
    // Near misses that must survive: three characters after ".tmp.", eight instead of six, and a
    // second part that is not a number. The ".corrupt" file is a kept copy of a bad save.
    const std::string kept[] = {"StorageData.json", "notes.tmp.txt", "a.tmp.toolong1",
                                "StorageData.json.corrupt", "x.bak.tmp.12.b"};
    for (const std::string& name : leftovers) std::ofstream(temp.File(name)) << "{";
    for (const std::string& name : kept) std::ofstream(temp.File(name)) << "{}";

    ASSERT_TRUE(DataFolder::Open(temp.Path()));
    for (const std::string& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(temp.File(name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(temp.File(name))) << name;
}

}  // namespace
}  // namespace engine
