/*
 * Checks that JsonReader answers unusable text with a message naming its source, keeps to limits
 * on depth and size, and can tell on which line a value stood; a last test covers the Result type
 * that carries these answers. Texts are passed in directly, and the file names serve only for the
 * messages.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/JsonReader.h"
#include "engine/core/Result.h"

namespace engine {
namespace {

TEST(JsonReaderTest, RejectsWhatCannotBeUsedWithTheSourceAndLine) {
    struct Case {
        const char* text;
        const char* expected;  // a part of the message
    };
    // In order: a value missing on the second line, a number too large for a double, no text at
    // all, and a second value after the first.
    const Case cases[] = {
        {"{\"a\": 1,\n \"b\": }", "save.json: line 2"},
        {"{\"seconds\": 1e400}", "number overflow"},
        {"", "save.json"},
        {"{} {}", "save.json: line 1"},
    };
    for (const Case& c : cases) {
        const Result<nlohmann::ordered_json> read = JsonReader::Parse(c.text, "save.json");
        ASSERT_FALSE(read) << c.text;
        EXPECT_NE(read.Error().find(c.expected), std::string::npos) << read.Error();
    }
}

TEST(JsonReaderTest, BoundsNestingAndSize) {
    // The brackets balance, so depth is the only thing wrong with this text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const Result<nlohmann::ordered_json> tooDeep = JsonReader::Parse(deep, "deep.json");
    ASSERT_FALSE(tooDeep);
    EXPECT_NE(tooDeep.Error().find("nested deeper than 64"), std::string::npos);

    // Exactly 64 levels still pass; the limit refuses what goes deeper.
    const std::string shallow = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(JsonReader::Parse(shallow, "ok.json"));

    JsonReader::Limits small;
    // The text below is valid JSON of 11 bytes, so only its size can be refused.
    small.maxBytes = 8;
    const Result<nlohmann::ordered_json> big = JsonReader::Parse("[1,2,3,4,5]", "big.json", small);
    ASSERT_FALSE(big);
    EXPECT_NE(big.Error().find("larger than 8 bytes"), std::string::npos);
}

TEST(JsonReaderTest, NotesTheLineOfEveryValue) {
    const char* text =
        "{\n"
        "  \"objects\": [\n"
        "    {\"name\": \"Sofa\",\n"
        "     \"size\": [1, 2]},\n"
        "    {\"name\": \"a/b\", \"x\": \"q\\\"}\"}\n"
        "  ],\n"
        "  \"after\": true\n"
        "}\n";
    const Result<JsonDocument> read = JsonReader::ParseWithLines(text, "scene.json", {});
    ASSERT_TRUE(read) << read.Error();
    // The empty pointer stands for the whole document.
    EXPECT_EQ(read->LineOf(""), 1);
    EXPECT_EQ(read->LineOf("/objects/0/name"), 3);
    EXPECT_EQ(read->LineOf("/objects/0/size/1"), 4);
    // In a JSON pointer "~1" stands for a slash, so this asks for a key "a/b". Here "a/b" is only
    // the value of "name".
    EXPECT_EQ(read->LineOf("/objects/1/a~1b"), 5);  // unknown key: its object's line
    EXPECT_EQ(read->LineOf("/objects/1/x"), 5);
    EXPECT_EQ(read->LineOf("/after"), 7);
    // The string holds an escaped quote and a closing brace; neither may be taken for the end of
    // the string or of the object.
    EXPECT_EQ(read->root["objects"][1]["x"], "q\"}");
}

TEST(ResultTest, CarriesAValueOrAMessage) {
    Result<int> ok = 4;
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, 4);
    const Result<int> failed = Result<int>::Fail("items.json: Items[2]: no name");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.ValueOr(7), 7);
    EXPECT_EQ(failed.Error(), "items.json: Items[2]: no name");
    // An empty place is left out together with its separator.
    EXPECT_EQ(ErrorAt("a.json", "", "empty"), "a.json: empty");
    EXPECT_FALSE(Result<void>::Fail("x"));
    // With no value to hold, a default-made Result<void> means success.
    EXPECT_TRUE(Result<void>());
}

}  // namespace
}  // namespace engine
