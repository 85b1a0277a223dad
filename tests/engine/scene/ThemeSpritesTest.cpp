/*
 * Checks that the sprites a theme describes are drawn while a file using that theme is read, and
 * that mistakes come back as messages. The fixture registers two generators that count their
 * calls. A test writes a theme and a scene naming it, reads or loads the scene, then looks into
 * the engine's atlas, at the counters or at the error. The atlas and the counters last for the
 * whole test, which is how a second load can show that nothing is drawn twice.
 */
#include "engine/scene/ThemeSprites.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "tests/engine/scene/SceneFileFixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// Registers "Square" (one square of a colour, named as its entry) and "Pair" (two pictures
// under names of their own), counting how often each draws.
class ThemeSpritesTest : public SceneFileFixture {
protected:
    ThemeSpritesTest() {
        // The parameters carry defaults, opaque white and a side of 4, so an entry may name its
        // generator alone.
        engine_.Types().AddSpriteGenerator(
            "Square",
            {MakeParam("color", glm::vec4(1.0f), ValueKind::Colour), MakeParam("side", 4)},
            [this](const GeneratorArgs& args, const std::string& entry) {
                // Counted before the side is checked, so a refused call counts as well.
                ++squares_;
                const int side = args.Get<int>("side");
                if (side < 1)
                    return Result<std::vector<GeneratedSprite>>::Fail("side must be 1 or more");
                const glm::vec4 colour = args.Get<glm::vec4>("color");
                std::vector<std::uint8_t> pixels;
                // Four bytes a pixel, row after row: a side of 8 gives 64 pixels and 256 bytes.
                // Adding 0.5 rounds the cast, which would otherwise cut down: a channel of 0.5
                // becomes 127.5, then 128.
                for (int i = 0; i < side * side; ++i)
                    for (int c = 0; c < 4; ++c)
                        pixels.push_back(static_cast<std::uint8_t>(colour[c] * 255.0f + 0.5f));
                return Result<std::vector<GeneratedSprite>>(
                    std::vector<GeneratedSprite>{{entry, side, side, pixels}});
            });
        engine_.Types().AddSpriteGenerator(
            "Pair", {}, [this](const GeneratorArgs&, const std::string&) {
                ++pairs_;
                const std::vector<std::uint8_t> pixel(4, 255);
                // The entry's name is ignored here, so the theme's "pairs" never becomes a sprite
                // name; files have to ask for "pair_a" or "pair_b".
                return Result<std::vector<GeneratedSprite>>(
                    std::vector<GeneratedSprite>{{"pair_a", 1, 1, pixel}, {"pair_b", 1, 1, pixel}});
            });
    }

    int squares_ = 0;
    int pairs_ = 0;
};

TEST_F(ThemeSpritesTest, AThemesSpritesAreDrawnOnceAndNamedByTheFilesThatUseIt) {
    Write("ui/T.json", R"({"colors": {"gold": "#f2b333"},
  "sprites": {"chosen": {"generator": "Square", "color": "gold", "side": 8},
              "pairs": {"generator": "Pair"}}})");
    Write("scenes/faces.json", R"({"theme": "ui/T.json", "objects": [
  {"name": "Face", "components": [{"RectTransform": {}}, {"Image": {"sprite": "chosen"}}]},
  {"name": "Other", "components": [{"RectTransform": {}}, {"Image": {"sprite": "pair_b"}}]}]})");
    ASSERT_TRUE(Load("Faces", "scenes/faces.json"));
    EXPECT_EQ(At("Face")->GetComponent<Image>()->sprite, "chosen");
    const SpriteAtlas* atlas = engine_.Systems().Get<SpriteAtlas>();
    ASSERT_NE(atlas, nullptr);
    const std::shared_ptr<Sprite> chosen = atlas->Find("chosen");
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(atlas->Find("pair_a") && atlas->Find("pair_b"));
    EXPECT_EQ(squares_, 1);
    // One call yields both pictures, so the count is 1 and not 2.
    EXPECT_EQ(pairs_, 1);

    // Read again, the square is there already and the set is noted as drawn.
    ASSERT_TRUE(Load("Faces", "scenes/faces.json"));
    EXPECT_EQ(squares_, 1);
    // No sprite is called "pairs", so looking for the entry's name in the atlas could not tell
    // that this generator has already run.
    EXPECT_EQ(pairs_, 1);
    // The shared pointers are compared, so the atlas must still hold the same sprite and not a new
    // one with equal pixels.
    EXPECT_EQ(atlas->Find("chosen"), chosen);
}

TEST_F(ThemeSpritesTest, AFileNamingASpriteNoOneDrawsIsRefused) {
    Write("ui/T.json", R"({"sprites": {"chosen": {"generator": "Square"}}})");
    Write("scenes/typo.json", R"({"theme": "ui/T.json", "objects": [
  {"name": "Face", "components": [{"RectTransform": {}}, {"Image": {"sprite": "chosn"}}]}]})");
    const Result<ScenePlan> plan = Read("scenes/typo.json");
    ASSERT_FALSE(plan);
    EXPECT_THAT(plan.Error(), HasSubstr("the sprite atlas has no sprite \"chosn\""));
}

// One faulty theme entry: name becomes the end of the test's name, so it must be unique and made
// of letters, digits or underscores; entry is pasted into the theme as JSON; problem is a part of
// the expected message.
struct BrokenSprite {
    const char* name;
    const char* entry;
    const char* problem;
};

class ThemeSpriteErrors : public ThemeSpritesTest,
                          public ::testing::WithParamInterface<BrokenSprite> {};

TEST_P(ThemeSpriteErrors, NameTheThemesLineAndTheSprite) {
    // The entry lands on the third line, after the brace and "sprites", which is why each message
    // must carry ":3: ".
    Write("ui/T.json",
          std::string("{\n  \"sprites\": {\n    \"face\": ") + GetParam().entry + "\n  }\n}");
    // The scene has no objects, so the error comes from the theme itself: an entry is checked even
    // when nothing uses its sprite.
    Write("scenes/s.json", R"({"theme": "ui/T.json", "objects": []})");
    const Result<ScenePlan> plan = Read("scenes/s.json");
    ASSERT_FALSE(plan);
    EXPECT_THAT(plan.Error(), HasSubstr(folder_.File("ui/T.json") + ":3: "));
    EXPECT_THAT(plan.Error(), HasSubstr(GetParam().problem));
}

// The list of known generators is expected in alphabetical order, although Square is registered
// first. "gold" fails here because this theme has no "colors", while the first test's theme
// defines it. A side of 0 is a proper number, so it gets as far as the generator, whose own
// message is then put behind the sprite's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeSpriteErrors,
    ::testing::Values(
        BrokenSprite{"NoGenerator", R"({"color": "#ffffff"})",
                     "sprite \"face\" is {\"generator\": name, parameters...}"},
        BrokenSprite{"UnknownGenerator", R"({"generator": "Circle"})",
                     "sprite \"face\": there is no sprite generator \"Circle\"; there are Pair, "
                     "Square"},
        BrokenSprite{"UnknownParameter", R"({"generator": "Square", "colour": "#ffffff"})",
                     "sprite \"face\": \"Square\" takes no \"colour\"; it takes color, side"},
        BrokenSprite{"ColourNotInTheTheme", R"({"generator": "Square", "color": "gold"})",
                     "sprite \"face\".color: no colour is named \"gold\""},
        BrokenSprite{"GeneratorRefuses", R"({"generator": "Square", "side": 0})",
                     "sprite \"face\": side must be 1 or more"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
