/*
 * Saves lists and records as JSON through a FileHandler and reads them back, checking the exact
 * text, the backup file and the messages logged when something is refused. The fixture gives each
 * test its own temporary folder, resolves a DataFolder from it and hands that to the handler, so
 * the files looked up through folder_ are the ones files_ writes. Two helpers build dropped items
 * and reduce a list to its identifiers, which keeps the comparisons short.
 */
#include "game/frame/FileHandler.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/frame/EnvironmentIniItems.h"
#include "game/frame/JsonHelper.h"
#include "game/frame/StorageDetails.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using engine::test::TempFolder;

class FileHandlerTest : public testing::Test {
protected:
    // Each member is built from the one above it, so this order must stay: the path, the data
    // folder resolved from it, then the handler given its address.
    TempFolder folder_;
    engine::DataFolder dataFolder_ = engine::DataFolder::Resolve(folder_.Path());
    FileHandler files_{&dataFolder_};
};

std::vector<EnvironmentIniItems> Dropped(std::initializer_list<const char*> ids) {
    std::vector<EnvironmentIniItems> items;
    // Only the identifier differs between items; the name and position are the same for each.
    for (const char* id : ids) items.push_back({id, "Pot", {1.0f, 2.0f, 3.0f}, {}});
    return items;
}

std::vector<std::string> Ids(const std::vector<EnvironmentIniItems>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.uniqueID);
    return ids;
}

TEST_F(FileHandlerTest, ListsAreSavedAsAnItemsWrapper) {
    ASSERT_TRUE(files_.SaveToJSON(Dropped({"Pot_0_1", "Pot_1_2"}), "dropped.json"));
    const std::string text = FileHandler::ReadFile(folder_.File("dropped.json")).ValueOr("");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind(R"({"Items":[{"uniqueID":"Pot_0_1","itemName":"Pot","lastPos":)", 0), 0u)
        << text;
    EXPECT_EQ(Ids(files_.ReadListFromJSON<EnvironmentIniItems>("dropped.json").ValueOr({})),
              (std::vector<std::string>{"Pot_0_1", "Pot_1_2"}));

    EXPECT_NE(JsonHelper::ToJson(Dropped({"a"}), true).find("\n    \"Items\": ["),
              std::string::npos);
    // A missing Items key reads as an empty list, not as an error.
    const auto none = JsonHelper::FromJson<EnvironmentIniItems>("{}", "d.json");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    const auto bad =
        JsonHelper::FromJson<EnvironmentIniItems>("{\"Items\":[{},\n{\"uniqueID\":3}]}", "d.json");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error(), "d.json: line 2: Items[1].uniqueID is not a string");
}

TEST_F(FileHandlerTest, SavingAnEmptyListDeletesTheFileAndItsBackup) {
    ASSERT_TRUE(files_.SaveToJSON(Dropped({"a", "b"}), "dropped.json"));
    // The second save has an earlier file to keep, so a backup exists before the list is emptied.
    ASSERT_TRUE(files_.SaveToJSON(Dropped({"a"}), "dropped.json"));
    ASSERT_TRUE(files_.CheckFileAvailibility("dropped.json.bak"));

    EXPECT_TRUE(files_.SaveToJSON(std::vector<EnvironmentIniItems>{}, "dropped.json"));
    EXPECT_FALSE(files_.CheckFileAvailibility("dropped.json"));
    // A backup left behind would bring the deleted list back.
    EXPECT_FALSE(files_.CheckFileAvailibility("dropped.json.bak"));
    // With both files gone the read fails; it does not report an empty list.
    EXPECT_FALSE(files_.ReadListFromJSON<EnvironmentIniItems>("dropped.json"));

    LogCapture log;
    files_.DeleteFile("dropped.json");  // nothing there: no error
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(FileHandler::ReadFile(folder_.File("dropped.json")));
}

TEST_F(FileHandlerTest, NamesStayInsideTheDataFolder) {
    EXPECT_EQ(files_.GetPath("StorageData.json"), folder_.File("StorageData.json"));
    // A parent path, a subfolder, an empty name and the parent itself are all refused, for reading
    // a path and for saving.
    for (const char* name : {"../StorageData.json", "a/b", "", ".."}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(files_.GetPath(name), std::nullopt);
        EXPECT_FALSE(files_.SaveToJSON(StorageDetails{}, name));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "plain file name"));
    }
}

TEST_F(FileHandlerTest, WithoutADataFolderNothingIsReadOrWritten) {
    const FileHandler none(nullptr);
    LogCapture log;
    EXPECT_FALSE(none.SaveToJSON(StorageDetails{}, "StorageData.json"));
    EXPECT_FALSE(none.ReadFromJSON<StorageDetails>("StorageData.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No data folder"));
    EXPECT_FALSE(Files::Exists(folder_.File("StorageData.json")));
}

TEST_F(FileHandlerTest, EachHandlerKeepsToItsOwnFolder) {
    TempFolder otherFolder;
    const engine::DataFolder other = engine::DataFolder::Resolve(otherFolder.Path());
    const FileHandler otherFiles(&other);
    StorageDetails mine;
    mine.totalCoins = 5;
    StorageDetails theirs;
    theirs.totalCoins = 9;
    // Both folders use the same file name, so any shared state would show up as the wrong total.
    ASSERT_TRUE(files_.SaveToJSON(mine, "StorageData.json"));
    ASSERT_TRUE(otherFiles.SaveToJSON(theirs, "StorageData.json"));
    EXPECT_EQ(files_.ReadFromJSON<StorageDetails>("StorageData.json")->totalCoins, 5);
    EXPECT_EQ(otherFiles.ReadFromJSON<StorageDetails>("StorageData.json")->totalCoins, 9);
}

}  // namespace
}  // namespace game
