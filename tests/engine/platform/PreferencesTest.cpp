/*
 * Checks a small typed key-value store kept as one flat JSON object on disk. Setters and deletions
 * write the file at once, so most tests make a change and then look at the file itself or load it
 * into a second Preferences. Getters give the caller's default when a key is missing or holds
 * another type. A file that can't be accepted as a whole is moved aside on loading and the store
 * starts empty, which the table of bad files at the end covers.
 */
#include "engine/platform/Preferences.h"

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using test::TempFolder;

class PreferencesTest : public testing::Test {
protected:
    // Parses without exceptions: bad JSON gives a discarded value and a missing file gives null,
    // so a comparison fails in the test instead of a throw ending it.
    [[nodiscard]] nlohmann::json FileContents() const {
        return nlohmann::json::parse(Files::ReadText(path_).value_or("null"), nullptr, false);
    }

    TempFolder folder_;
    std::string path_ = folder_.File("prefs.json");
};

TEST_F(PreferencesTest, ValuesSurviveAReloadWithTheirTypesAndExactly) {
    {
        Preferences prefs(path_);
        // No Save(): every change must already be on disk.
        EXPECT_TRUE(prefs.SetInt("Coins", 12));
        EXPECT_TRUE(prefs.SetInt("Lowest", INT_MIN));
        // 0.1f has no exact binary value, yet it is compared below without a tolerance: the text
        // on disk has to lead back to the very same float.
        EXPECT_TRUE(prefs.SetFloat("Sounds", 0.1f));
        EXPECT_TRUE(prefs.SetFloat("One", 1.0f));
        // The smallest positive float; it would come back as 0 if too few digits were written or
        // tiny values were flushed.
        EXPECT_TRUE(prefs.SetFloat("Small", std::numeric_limits<float>::denorm_min()));
        // Holds a two-byte UTF-8 letter, quotes, a backslash and a newline, the last three of
        // which JSON has to escape.
        EXPECT_TRUE(prefs.SetString("Name", "Zo\xc3\xab \"the\" \\ cat\n"));
        // Replaces the first value under the same key, so seven calls leave six entries in the
        // file.
        EXPECT_TRUE(prefs.SetInt("Coins", 13));
    }
    LogCapture log;
    const Preferences prefs(path_);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(prefs.GetInt("Coins"), 13);
    EXPECT_EQ(prefs.GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(prefs.GetFloat("Sounds"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("One"), 1.0f);
    EXPECT_EQ(prefs.GetFloat("Small"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs.GetString("Name"), "Zo\xc3\xab \"the\" \\ cat\n");

    const nlohmann::json file = FileContents();
    ASSERT_TRUE(file.is_object());
    EXPECT_TRUE(file["Coins"].is_number_integer());
    // 1.0 has to stay a float in the file. Written as a plain 1 it would load as an integer, and
    // GetFloat would then give its default.
    EXPECT_TRUE(file["One"].is_number_float());
    EXPECT_EQ(file, prefs.ToJson());
    EXPECT_EQ(file.size(), 6u);
}

TEST_F(PreferencesTest, GetterOfAnotherTypeGivesTheDefault) {
    // Written directly, so the types are those of the JSON text and not of a setter.
    ASSERT_TRUE(Files::WriteAtomic(path_, R"({"Coins": 12, "Whole": 3.0, "Name": "x"})"));
    const Preferences prefs(path_);

    // Numbers are not converted between types, not even where the value would fit: integer 12 is
    // not given as a float.
    EXPECT_EQ(prefs.GetFloat("Coins", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("Coins", "d"), "d");
    EXPECT_EQ(prefs.GetInt("Whole", 7), 7);  // 3.0 is a float on disk, so it stays one
    EXPECT_EQ(prefs.GetFloat("Whole"), 3.0f);
    EXPECT_EQ(prefs.GetInt("Name", 5), 5);
    EXPECT_EQ(prefs.GetInt("Missing", 9), 9);
    EXPECT_TRUE(prefs.HasKey("Whole"));
    EXPECT_FALSE(prefs.HasKey("Missing"));
}

TEST_F(PreferencesTest, DeletionsAreWrittenAtOnce) {
    Preferences prefs(path_);
    prefs.SetInt("A", 1);
    prefs.SetInt("B", 2);

    EXPECT_TRUE(prefs.DeleteKey("A"));
    // A new store is loaded for each check, so the answer comes from the disk and not from the
    // memory of prefs.
    EXPECT_FALSE(Preferences(path_).HasKey("A"));
    EXPECT_TRUE(Preferences(path_).HasKey("B"));

    EXPECT_TRUE(prefs.DeleteAll());
    // The file stays, holding an empty object.
    EXPECT_EQ(FileContents(), nlohmann::json::object());
}

TEST_F(PreferencesTest, NonFiniteFloatIsRefusedAndTheFileStaysReadable) {
    Preferences prefs(path_);
    prefs.SetInt("Coins", 12);
    LogCapture log;
    // JSON can't express NaN or infinity; the library would write null, and a null value makes the
    // whole file count as corrupt on the next load.
    EXPECT_FALSE(prefs.SetFloat("Sounds", std::nanf("")));
    EXPECT_FALSE(prefs.SetFloat("Sounds", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(prefs.HasKey("Sounds"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sounds"));

    const Preferences reloaded(path_);
    EXPECT_EQ(reloaded.GetInt("Coins"), 12);
    EXPECT_FALSE(Files::Exists(path_ + ".corrupt"));
}

TEST_F(PreferencesTest, MissingFileIsAnEmptyStore) {
    LogCapture log;
    const Preferences prefs(path_);
    EXPECT_EQ(prefs.ToJson(), nlohmann::json::object());
    EXPECT_TRUE(log.Lines().empty());
    // Loading alone doesn't create the file; the first change does.
    EXPECT_FALSE(Files::Exists(path_));
    EXPECT_FALSE(Files::Exists(path_ + ".corrupt"));
}

TEST_F(PreferencesTest, FailedWriteIsReported) {
    // The folder "gone" was never made, so the file can't be written.
    Preferences prefs(folder_.File("gone/prefs.json"));
    LogCapture log;
    EXPECT_FALSE(prefs.SetInt("Coins", 1));
    // A false result means the value was not saved, not that it was refused: it is still set in
    // memory. A non-finite float, by contrast, is not kept at all.
    EXPECT_EQ(prefs.GetInt("Coins"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "gone/prefs.json"));
}

struct CorruptCase {
    const char* name;
    const char* contents;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class PreferencesCorruptTest : public PreferencesTest,
                               public testing::WithParamInterface<CorruptCase> {};

TEST_P(PreferencesCorruptTest, IsKeptAsideAndDefaultsAreUsed) {
    // An older kept copy is never overwritten: the new one is numbered.
    const std::string older = path_ + ".corrupt";
    const std::string corrupt = path_ + ".corrupt.1";
    ASSERT_TRUE(Files::WriteAtomic(older, "an older corrupt copy"));
    ASSERT_TRUE(Files::WriteAtomic(path_, GetParam().contents));

    LogCapture log;
    Preferences prefs(path_);

    EXPECT_TRUE(log.Contains(LogLevel::Warning, path_));
    EXPECT_EQ(prefs.ToJson(), nlohmann::json::object());
    // Nothing is salvaged from a bad file. Some of the cases hold a valid "Coins": 1 next to the
    // bad entry, and the default 4 is still expected.
    EXPECT_EQ(prefs.GetInt("Coins", 4), 4);
    EXPECT_EQ(Files::ReadText(corrupt), GetParam().contents);
    EXPECT_EQ(Files::ReadText(older), "an older corrupt copy");
    // Moved, not copied, so the next save starts a new file and the kept copy is not touched.
    EXPECT_FALSE(Files::Exists(path_));

    EXPECT_TRUE(prefs.SetInt("Coins", 1));
    EXPECT_EQ(FileContents(), nlohmann::json({{"Coins", 1}}));
    EXPECT_EQ(Files::ReadText(corrupt), GetParam().contents);
}

TEST_F(PreferencesTest, OnlyARegularFileIsRead) {
    // A FIFO would block the start; a device like /dev/zero would never end.
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    LogCapture log;
    Preferences prefs(path_);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a regular file"));
    EXPECT_EQ(prefs.ToJson(), nlohmann::json::object());
    EXPECT_TRUE(Files::Exists(path_ + ".corrupt"));
    // Saving works because the FIFO was moved away with its name, leaving the path free for a
    // regular file.
    EXPECT_TRUE(prefs.SetFloat("Sounds", 0.5f));
    EXPECT_EQ(FileContents(), nlohmann::json({{"Sounds", 0.5f}}));
}

// The range cases lie just or far beyond a type's limit: 3000000000 is above the largest int,
// 2147483647; 3.5e38 is above the largest float, about 3.4e38; 1e400 doesn't even fit a double.
// The nested object, bool and null are valid JSON but not among the int, float and string values
// the store keeps.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, PreferencesCorruptTest,
    testing::Values(CorruptCase{"InvalidJson", R"({"Coins": 12,)"}, CorruptCase{"Empty", ""},
                    CorruptCase{"ArrayAtTop", "[1, 2]"},
                    CorruptCase{"NestedObject", R"({"Coins": 1, "Audio": {"Sounds": 0.5}})"},
                    CorruptCase{"BoolValue", R"({"Coins": 1, "Vibrate": true})"},
                    CorruptCase{"NullValue", R"({"Name": null})"},
                    CorruptCase{"IntOutOfRange", R"({"Coins": 3000000000})"},
                    // Narrowed to a float they would be infinity, written back as null.
                    CorruptCase{"FloatOutOfRange", R"({"Sounds": 1e300})"},
                    CorruptCase{"FloatJustOutOfRange", R"({"Sounds": 3.5e38})"},
                    CorruptCase{"BeyondADouble", R"({"Sounds": 1e400})"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
