/*
 * Drives the main menu as a player would: it loads the scene, taps buttons through the event
 * system and looks at what the app, the preferences and the scene name show afterwards. The
 * fixture adds a 1280 by 720 screen and an opener that records addresses instead of opening them.
 * Whether the play button waits for the loading bar depends on how the menu was reached: coming
 * through the splash brings the bar along, loading the menu directly does not.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/frame/LoadingController.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

class MainMenuSceneTest : public ContentFixture {
protected:
    MainMenuSceneTest() {
        screen_.SetSize(1280, 720);
        engine_.Systems().Add(screen_);
        // Keeps the address for the test to compare and returns true to report it as opened.
        app_.SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }

    // A missing label gives a text that no case expects, so the failure message says what is wrong
    // and nothing is read through a null pointer.
    [[nodiscard]] std::string CoinText() {
        engine::SceneObject* coins = engine_.Find("totalCoinsTxt");
        return coins ? coins->GetComponent<engine::Text>()->text : "(no totalCoinsTxt)";
    }
    // A tap at the middle of the button, through the event system.
    void Click(const char* name) {
        engine::SceneObject* object = engine_.Find(name);
        ASSERT_NE(object, nullptr) << name;
        const glm::vec2 at = object->GetComponent<engine::RectTransform>()->WorldRect().Center();
        // A finger only reaches what is on the screen.
        ASSERT_TRUE(at.x > 0.0f && at.x < 1280.0f && at.y > 0.0f && at.y < 720.0f)
            << name << " is off the screen at " << at.x << ", " << at.y;
        // Press and release land on the same point with no frame between them, which makes a tap
        // and not a drag.
        events_.PointerDown(engine::EventSystem::kScriptPointer, at);
        events_.PointerUp(engine::EventSystem::kScriptPointer, at);
    }

    engine::Screen screen_;
    engine::EventSystem events_{engine_};
    std::vector<std::string> opened_;
};

struct CoinCase {
    const char* name;
    std::optional<int> coins;  // the preference "Coins", unset when empty
    const char* shown;

    // GoogleTest calls this to print the parameter, so a failure shows the case's name and not its
    // raw bytes.
    friend void PrintTo(const CoinCase& c, std::ostream* out) { *out << c.name; }
};

class MainMenuCoins : public MainMenuSceneTest, public testing::WithParamInterface<CoinCase> {};

TEST_P(MainMenuCoins, ShowsTheCoinTotalFromThePreferences) {
    // Written before the scene loads. The NewGame case writes nothing, so it covers the fallback
    // for an absent preference, while Zero covers a stored 0.
    if (GetParam().coins) prefs_.SetInt("Coins", *GetParam().coins);
    engine_.Scenes().LoadSceneNow("MainMenu");
    RunFrame();
    EXPECT_EQ(CoinText(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Totals, MainMenuCoins,
                         testing::Values(CoinCase{"NewGame", std::nullopt, "$0"},
                                         CoinCase{"Zero", 0, "$0"}, CoinCase{"Saved", 250, "$250"}),
                         [](const testing::TestParamInfo<CoinCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MainMenuSceneTest, QuitAndPrivacyButtonsReachTheApp) {
    engine_.Scenes().LoadSceneNow("MainMenu");
    RunFrame();
    Click("PrivacyPolicyBtnClick");
    EXPECT_EQ(opened_, std::vector<std::string>{"https://prowl.example/privacy-policy"});
    // Checked between the two taps, so a privacy button that also asked the app to quit would be
    // caught.
    EXPECT_FALSE(app_.QuitRequested());
    Click("QuitApplicationBtnClic");
    EXPECT_TRUE(app_.QuitRequested());
}

TEST_F(MainMenuSceneTest, PlayRunsTheFiveSecondBarAndLoadsTheGameHalfway) {
    engine_.Scenes().LoadSceneNow("Splash");
    // Waits out the splash, which has to have moved on to the menu by itself within this time.
    RunUntil(10.5);
    ASSERT_EQ(SceneName(), "MainMenu");
    // Clicked in the next frame, which is the run's first: the bar's time counts from now.
    const double start = engine_.GetTime().ScaledTime();
    InNextFrame([this] { Click("PlayBtnClick"); });

    // Stops on the halfway mark of the five-second bar with the menu still loaded; the one frame
    // after it makes the switch. The end of the bar at 5.0 is checked in the same way.
    RunUntil(start + 2.5);
    EXPECT_EQ(SceneName(), "MainMenu");
    const game::LoadingController& loading = *game::LoadingController::Instance;
    EXPECT_TRUE(loading.loadingPnl->ActiveSelf());
    RunFrame();
    EXPECT_EQ(SceneName(), "GamePlay") << "in the frame after the bar's half";

    RunUntil(start + 5.0);
    EXPECT_TRUE(loading.loadingPnl->ActiveSelf()) << "the bar goes on over the game";
    RunFrame();
    EXPECT_FALSE(loading.loadingPnl->ActiveSelf());
}

TEST_F(MainMenuSceneTest, PlayWithoutALoadingBarLoadsTheGameAtOnce) {
    engine_.Scenes().LoadSceneNow("MainMenu");
    RunFrame();
    // Confirms the setup: skipping the splash leaves no loading controller, so the play button has
    // no bar to wait for.
    ASSERT_FALSE(game::LoadingController::Instance);
    InNextFrame([this] { Click("PlayBtnClick"); });
    RunFrame();
    EXPECT_EQ(SceneName(), "GamePlay");
}

}  // namespace
}  // namespace content::test
