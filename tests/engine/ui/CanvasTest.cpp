/*
 * Checks which canvases the engine lists for drawing and in what order. The test makes them out of
 * order, with some nested, disabled, inactive or in world space, and compares the names listed
 * before and after bringing two of them back.
 */
#include <string>
#include <vector>

#include "UiFixture.h"

namespace engine {
namespace {

class CanvasTest : public UiFixture {};

std::vector<std::string> Names(const std::vector<Canvas*>& canvases) {
    std::vector<std::string> names;
    for (const Canvas* canvas : canvases) names.push_back(canvas->Owner().Name());
    return names;
}

TEST_F(CanvasTest, OverlaysComeBySortOrderThenSceneOrderWithKeptOnesLast) {
    using Names_ = std::vector<std::string>;
    // Kept comes after the scene's own canvases of the same sort order, though it was made first.
    // Front has sort order 1 and still comes after it, so sort order counts before all else.
    MakeCanvas("Kept").Owner().KeepAcrossSceneLoads();
    Canvas& second = MakeCanvas("Second");
    MakeCanvas("First").GetTransform().SetAsFirstSibling();
    MakeCanvas("Front", 1).GetTransform().SetAsFirstSibling();
    // A canvas under another canvas is not a root, so neither list names it.
    MakeCanvas("Nested").GetTransform().SetParent(&second.GetTransform());
    Canvas& off = MakeCanvas("Off");
    off.SetEnabled(false);
    Canvas& hidden = MakeCanvas("Hidden");
    hidden.Owner().SetActive(false);
    MakeCanvas("Card").mode = CanvasMode::WorldSpace;

    EXPECT_EQ(Names(Canvas::ScreenOverlays(engine)), (Names_{"First", "Second", "Kept", "Front"}));
    EXPECT_EQ(Names(Canvas::RootCanvases(engine, CanvasMode::WorldSpace)), Names_{"Card"});

    off.SetEnabled(true);
    hidden.Owner().SetActive(true);
    // Index 1 puts it behind Front and ahead of First among the scene's roots, so it leads the
    // canvases of sort order 0.
    hidden.GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(Names(Canvas::ScreenOverlays(engine)),
              (Names_{"Hidden", "First", "Second", "Off", "Kept", "Front"}));
    // Another engine's canvases are its own.
    Engine elsewhere;
    elsewhere.Scenes().ActiveScene().CreateObject("Foreign").AddComponent<Canvas>();
    EXPECT_EQ(Names(Canvas::ScreenOverlays(elsewhere)), Names_{"Foreign"});
    EXPECT_EQ(Canvas::ScreenOverlays(engine).size(), 6u);
}

}  // namespace
}  // namespace engine
