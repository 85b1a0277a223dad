/*
 * Exercises saving, reading, deleting and path checking of JSON files against a real temporary
 * folder. The fixture points the static FileHandler at a data folder inside that temporary one, so
 * tests pass bare file names to FileHandler and use folder_.File() where a full path is needed.
 * Two small helpers build item lists and reduce them to their ids, which keeps comparisons
 * independent of the other fields.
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
    // FileHandler keeps this raw pointer in static state, so the destructor clears it before
    // dataFolder_ goes away; otherwise a later test could reach a dead object.
    FileHandlerTest() { FileHandler::SetDataFolder(&dataFolder_); }
    ~FileHandlerTest() override { FileHandler::SetDataFolder(nullptr); }

    // Must stay declared before dataFolder_, whose initializer calls folder_.Path().
    TempFolder folder_;
    engine::DataFolder dataFolder_ = engine::DataFolder::Resolve(folder_.Path());
};

std::vector<EnvironmentIniItems> Dropped(std::initializer_list<const char*> ids) {
    std::vector<EnvironmentIniItems> items;
    for (const char* id : ids) items.push_back({id, "Pot", {1.0f, 2.0f, 3.0f}, {}});
    return items;
}

std::vector<std::string> Ids(const std::vector<EnvironmentIniItems>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.uniqueID);
    return ids;
}

TEST_F(FileHandlerTest, ListsAreSavedAsAnItemsWrapper) {
    ASSERT_TRUE(FileHandler::SaveToJSON(Dropped({"Pot_0_1", "Pot_1_2"}), "dropped.json"));
    const std::string text = FileHandler::ReadFile(folder_.File("dropped.json"));
    // rfind with position 0 matches only at the start, making this a prefix check. The prefix
    // stops before the value of lastPos, so number formatting is not pinned down.
    EXPECT_EQ(text.rfind(R"({"Items":[{"uniqueID":"Pot_0_1","itemName":"Pot","lastPos":)", 0), 0u)
        << text;
    EXPECT_EQ(Ids(FileHandler::ReadListFromJSON<EnvironmentIniItems>("dropped.json")),
              (std::vector<std::string>{"Pot_0_1", "Pot_1_2"}));

    EXPECT_NE(JsonHelper::ToJson(Dropped({"a"}), true).find("\n    \"Items\": ["),
              std::string::npos);
    std::string problem;
    // A missing "Items" key counts as an empty list, not as a parse failure.
    const auto none = JsonHelper::FromJson<EnvironmentIniItems>("{}", problem);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    // Element 0 has no fields and is accepted; element 1 has a number where a string belongs,
    // which rejects the whole list. The message therefore names index 1.
    EXPECT_EQ(
        JsonHelper::FromJson<EnvironmentIniItems>(R"({"Items":[{},{"uniqueID":3}]})", problem),
        std::nullopt);
    EXPECT_EQ(problem, "Items[1].uniqueID is not a string");
}

TEST_F(FileHandlerTest, SavingAnEmptyListDeletesTheFileAndItsBackup) {
    ASSERT_TRUE(FileHandler::SaveToJSON(Dropped({"a", "b"}), "dropped.json"));
    // Saving over an existing file gives the handler an earlier version to back up, so the
    // deletion below has two files to remove.
    ASSERT_TRUE(FileHandler::SaveToJSON(Dropped({"a"}), "dropped.json"));
    ASSERT_TRUE(FileHandler::CheckFileAvailibility("dropped.json.bak"));

    EXPECT_TRUE(FileHandler::SaveToJSON(std::vector<EnvironmentIniItems>{}, "dropped.json"));
    EXPECT_FALSE(FileHandler::CheckFileAvailibility("dropped.json"));
    // A backup left behind would bring the deleted list back.
    EXPECT_FALSE(FileHandler::CheckFileAvailibility("dropped.json.bak"));
    EXPECT_TRUE(FileHandler::ReadListFromJSON<EnvironmentIniItems>("dropped.json").empty());

    LogCapture log;
    FileHandler::DeleteFile("dropped.json");  // nothing there: no error
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(FileHandler::ReadFile(folder_.File("dropped.json")), "");
}

TEST_F(FileHandlerTest, NamesStayInsideTheDataFolder) {
    EXPECT_EQ(FileHandler::GetPath("StorageData.json"), folder_.File("StorageData.json"));
    for (const char* name : {"../StorageData.json", "a/b", "", ".."}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(FileHandler::GetPath(name), std::nullopt);
        EXPECT_FALSE(FileHandler::SaveToJSON(StorageDetails{}, name));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "plain file name"));
    }
}

TEST_F(FileHandlerTest, WithoutADataFolderNothingIsReadOrWritten) {
    FileHandler::SetDataFolder(nullptr);
    LogCapture log;
    EXPECT_FALSE(FileHandler::SaveToJSON(StorageDetails{}, "StorageData.json"));
    EXPECT_EQ(FileHandler::ReadFromJSON<StorageDetails>("StorageData.json").totalCoins, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No data folder"));
    // Asks Files directly with a full path, because FileHandler has no folder to resolve the name
    // in at this point.
    EXPECT_FALSE(Files::Exists(folder_.File("StorageData.json")));
}

}  // namespace
}  // namespace game
