/*
 * Checks the shipped content as a whole and the program's listing of component types. One test has
 * the fixture's engine check its content and prints the error if that fails. The other runs the
 * program as a separate process with --list-components and compares its captured output with one
 * complete entry and two fragments, so a change to a listed field, type or default has to be
 * repeated here.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/ProwlProcess.h"

namespace content::test {
namespace {

class SceneFilesTest : public ContentFixture {};

TEST_F(SceneFilesTest, EveryShippedContentFileReads) {
    const engine::Result<void> checked = engine_.Scenes().CheckContent();
    EXPECT_TRUE(checked) << checked.Error();
}

TEST(ListComponents, PrintsEachTypeWithItsFieldsTypesAndDefaults) {
    const engine::test::TempFolder folder;
    const engine::test::Outcome outcome = engine::test::RunProwl(folder, {"--list-components"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::string listing = engine::Files::ReadText(folder.File("stdout.txt")).value_or("");
    // The newline at the front ties the match to the start of a line, so a type whose name merely
    // ends in Text is not taken.
    const std::size_t start = listing.find("\nText : Graphic\n");
    ASSERT_NE(start, std::string::npos) << listing.substr(0, 400);
    const std::size_t end = listing.find("\n\n", start + 1);
    // start is on the newline before the entry and end on the first newline after it, so the cut
    // leaves out both.
    EXPECT_EQ(listing.substr(start + 1, end - start - 1),
              "Text : Graphic\n"
              "  enabled          bool                true\n"
              "  color            colour              [1, 1, 1, 1]\n"
              "  receivesTouches  bool                true\n"
              "  text             text                \"\"\n"
              "  font             text                \"\"\n"
              "  fontSize         float               14\n"
              "  style            enum FontStyle      \"Normal\"\n"
              "  alignment        enum TextAlignment  \"UpperLeft\"\n"
              "  wrap             bool                true\n"
              "  lineSpacing      float               1\n"
              "  richText         bool                true");
    EXPECT_NE(listing.find("MainMenuController : Component\n"), std::string::npos)
        << "the game's types are listed with the engine's";
    EXPECT_NE(listing.find("methods: OpenSettingPnl(), PlayBtnClick(), PrivacyPolicyBtnClick(), "
                           "QuitApplicationBtnClic(), UpdateCoinTxt(int)"),
              std::string::npos);
}

}  // namespace
}  // namespace content::test
