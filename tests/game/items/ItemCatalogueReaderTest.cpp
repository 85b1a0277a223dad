/*
 * Checks that catalogue text in JSON becomes typed item and tool records, and that a faulty
 * catalogue is refused as a whole with an error that says where the fault is. Most of the work
 * goes through Parse, which takes the text and a file name for its messages; ReadFile is tried on
 * a real file in a temporary folder. Both give a result that is tested as a bool first, then read
 * either for its records or for its error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/items/ItemCatalogueReader.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

// Passed to Parse beside the text; the refusal cases look for it in the error message.
constexpr const char* kFile = "data/items.json";

// The two lists have different fields: loot has a kind and a sale price, tools have a level number
// and a buy price. The name string becomes a houseItemType value, and the kind \"key\" becomes
// keyType. The candle's sale price of 0 is accepted, as only negative prices are refused.
TEST(ItemCatalogueReader, ReadsEveryFieldOfLootAndToolRecords) {
    const auto result = ItemCatalogueReader::Parse(R"({
        "loot": [
            {"name": "TV", "type": "loot", "salePrice": 180, "weight": 15.5,
             "isInventoryItem": false, "canBeInHand": false},
            {"name": "Candle", "type": "key", "salePrice": 0, "weight": 0.25,
             "isInventoryItem": true, "canBeInHand": true}
        ],
        "tools": [
            {"name": "Crowbar", "itemBuyLvlNum": 2, "buyPrice": 120, "weight": 2.5,
             "isInventoryItem": false, "canBeInHand": true, "isSingleItemOnInventoryOnly": true}
        ]
    })",
                                                   kFile);
    // Stops the test on failure, because the lines below read through the result. The error text
    // is streamed only when the check fails.
    ASSERT_TRUE(result) << result.Error();
    ASSERT_EQ(result->items.size(), 2u);
    const ItemDataScriptable& tv = *result->items[0];
    EXPECT_EQ(tv.houseItemType, HouseItemType::TV);
    EXPECT_EQ(tv.type, ItemType::lootType);
    EXPECT_EQ(tv.salePrice, 180);
    EXPECT_FLOAT_EQ(tv.weight, 15.5f);
    EXPECT_FALSE(tv.isInventoryItem);
    EXPECT_FALSE(tv.canBeInHand);
    const ItemDataScriptable& candle = *result->items[1];
    EXPECT_EQ(candle.houseItemType, HouseItemType::Candle);
    EXPECT_EQ(candle.type, ItemType::keyType);
    EXPECT_TRUE(candle.isInventoryItem);
    EXPECT_TRUE(candle.canBeInHand);
    ASSERT_EQ(result->tools.size(), 1u);
    const ToolItemDataScriptable& crowbar = *result->tools[0];
    EXPECT_EQ(crowbar.houseItemType, HouseItemType::Crowbar);
    EXPECT_EQ(crowbar.itemBuyLvlNum, 2);
    EXPECT_EQ(crowbar.buyPrice, 120);
    EXPECT_FLOAT_EQ(crowbar.weight, 2.5f);
    EXPECT_FALSE(crowbar.isInventoryItem);
    EXPECT_TRUE(crowbar.canBeInHand);
    EXPECT_TRUE(crowbar.isSingleItemOnInventoryOnly);
}

// One faulty catalogue and the pieces of text its error must contain. Checking pieces leaves the
// rest of the wording free to change.
struct Broken {
    const char* what;
    std::string text;
    // Every fragment must appear in the problem.
    std::vector<std::string> fragments;
};

// The fields of a valid tool apart from its name, without braces: the caller puts the opening
// brace and the name in front and the closing brace behind. It spans two lines of text, which
// matters to the case that checks a line number.
constexpr const char* kTool =
    R"("itemBuyLvlNum": 0, "buyPrice": 50, "weight": 0.1, "isInventoryItem": true,
       "canBeInHand": true, "isSingleItemOnInventoryOnly": true)";

// Adds the empty loot list as well, since a catalogue that lacks either list would be refused for
// that instead of for the fault under test.
std::string Tools(const std::string& records) {
    return R"({"loot": [], "tools": [)" + records + "]}";
}

// Each case should hold one fault that is reached before any other, so that the message can be
// tied to it. A record is named by its list, its index from 0 and, where it has one, its name, as
// in loot[0] (TV).
TEST(ItemCatalogueReader, RefusesABrokenFileNamingTheFileAndTheRecord) {
    // A complete, valid record. Used twice in one catalogue, it makes the second use the fault.
    const std::string pick = R"({"name": "SimpleLockPick", )" + std::string(kTool) + "}";
    const Broken cases[] = {
        {"bad JSON", R"({"loot": [ {"name": "TV", )", {kFile, "line 1, column 27: syntax error"}},
        {"top level not an object", "[]", {kFile, "top level"}},
        {"missing list", R"({"loot": []})", {kFile, "tools is missing"}},
        {"list not an array", R"({"loot": {}, "tools": []})", {kFile, "loot is not an array"}},
        {"record not an object",
         R"({"loot": [3], "tools": []})",
         {kFile, "loot[0]", "not a JSON object"}},
        {"unknown item name",
         R"({"loot": [{"name": "Television", "type": "loot", "salePrice": 1, "weight": 1,
             "isInventoryItem": true, "canBeInHand": false}], "tools": []})",
         {kFile, "loot[0] (Television)", "not an item name"}},
        {"names are case-sensitive",
         R"({"loot": [{"name": "tv", "type": "loot", "salePrice": 1, "weight": 1,
             "isInventoryItem": true, "canBeInHand": false}], "tools": []})",
         {"loot[0] (tv)", "not an item name"}},
        {"wrong type of value",
         R"({"loot": [{"name": "TV", "type": "loot", "salePrice": 1, "weight": "heavy",
             "isInventoryItem": true, "canBeInHand": false}], "tools": []})",
         {kFile, "loot[0] (TV)", "weight is not a number"}},
        {"integer field holding a fraction",
         Tools(R"({"name": "Crowbar", "itemBuyLvlNum": 1.5, "buyPrice": 5, "weight": 1,
             "isInventoryItem": true, "canBeInHand": true, "isSingleItemOnInventoryOnly": true})"),
         {"tools[0] (Crowbar)", "itemBuyLvlNum is not an integer"}},
        {"unknown item kind",
         R"({"loot": [{"name": "TV", "type": "gadget", "salePrice": 1, "weight": 1,
             "isInventoryItem": true, "canBeInHand": false}], "tools": []})",
         {"loot[0] (TV)", "\"gadget\" is not loot, tool or key"}},
        {"missing field",
         R"({"loot": [{"name": "TV", "type": "loot", "weight": 1,
             "isInventoryItem": true, "canBeInHand": false}], "tools": []})",
         {kFile, "loot[0] (TV)", "salePrice is missing"}},
        {"missing name",
         R"({"loot": [{"type": "loot"}], "tools": []})",
         {kFile, "loot[0]:", "name is missing"}},
        {"duplicate name within a list",
         Tools(pick + ", " + pick),
         {kFile, "tools[1] (SimpleLockPick)", "has a record already"}},
        {"duplicate name across the lists",
         R"({"loot": [{"name": "SimpleLockPick", "type": "tool", "salePrice": 1, "weight": 1,
             "isInventoryItem": true, "canBeInHand": false}], "tools": [)" +
             pick + "]}",
         {"tools[0] (SimpleLockPick)", "has a record already"}},
        {"negative sale price",
         R"({"loot": [{"name": "Radio", "type": "loot", "salePrice": -5, "weight": 1,
             "isInventoryItem": true, "canBeInHand": false}], "tools": []})",
         {kFile, "loot[0] (Radio)", "salePrice is negative"}},
        {"negative buy price",
         Tools(R"({"name": "Crowbar", "itemBuyLvlNum": 0, "buyPrice": -1, "weight": 1,
             "isInventoryItem": true, "canBeInHand": true, "isSingleItemOnInventoryOnly": true})"),
         {"tools[0] (Crowbar)", "buyPrice is negative"}},
        {"negative weight",
         R"({"loot": [{"name": "Pot", "type": "loot", "salePrice": 1, "weight": -0.5,
             "isInventoryItem": true, "canBeInHand": false}], "tools": []})",
         {"loot[0] (Pot)", "weight is negative"}},
        {"the line of the faulty record",
         "{\"loot\": [],\n \"tools\": [\n" + pick + ",\n" + pick + "]}",
         {"data/items.json: line 5: record tools[1] (SimpleLockPick)"}},
        {"number beyond a double",
         R"({"loot": [], "tools": [{"buyPrice": 1e999}]})",
         {kFile, "number overflow"}},
        {"nested too deep",
         "{\"loot\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         {kFile, "nested deeper than"}},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        // Refused whole: no half-read catalogue.
        const auto result = ItemCatalogueReader::Parse(c.text, kFile);
        // Must stop here if the text was accepted, because the loop below reads the error.
        ASSERT_FALSE(result);
        for (const std::string& fragment : c.fragments) {
            EXPECT_NE(result.Error().find(fragment), std::string::npos)
                << "\"" << fragment << "\" not in: " << result.Error();
        }
    }
}

// ReadFile reports the path it was given, so a missing catalogue can be found from the message
// alone.
TEST(ItemCatalogueReader, ReadsAFileAndNamesOneThatIsMissing) {
    engine::test::TempFolder folder;
    const std::string path = folder.File("items.json");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before ReadFile opens it.
    std::ofstream(path) << Tools(R"({"name": "FlashLight", )" + std::string(kTool) + "}");
    const auto read = ItemCatalogueReader::ReadFile(path);
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read->tools.size(), 1u);
    EXPECT_EQ(read->tools[0]->houseItemType, HouseItemType::FlashLight);

    const auto missing = ItemCatalogueReader::ReadFile(folder.File("none.json"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find(folder.File("none.json")), std::string::npos);
    // A FIFO or a device in its place is refused without being read.
    const auto device = ItemCatalogueReader::ReadFile("/dev/zero");
    // On Linux /dev/zero never comes to an end, so a reader that tried to load it whole would not
    // return.
    ASSERT_FALSE(device);
    EXPECT_NE(device.Error().find("not a regular file"), std::string::npos) << device.Error();
}

}  // namespace
}  // namespace game
