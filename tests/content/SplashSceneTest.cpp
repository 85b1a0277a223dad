#include <string>

#include <gtest/gtest.h>

#include "game/frame/GlobalDataHandler.h"
#include "game/frame/LoadingController.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SplashHandler.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::LoadingController;
using game::SplashHandler;

class SplashSceneTest : public ContentFixture {
protected:
    struct State {
        std::string tip;
        std::string scene;
        bool barShown = false;
    };
    State Now() {
        const LoadingController& loading = *LoadingController::Instance;
        return {loading.tipTxt->text, SceneName(), loading.loadingPnl->ActiveSelf()};
    }
};

// Every effect lands in the first frame after its moment on the bar: a step starts as the bar
// passes its threshold and its work runs at the next drain of the main-thread queue.
TEST_F(SplashSceneTest, ShowsTipsAt4And6SecondsOpensTheMenuAt8AndHidesTheBarAt10) {
    engine_.Scenes().LoadSceneNow("Splash");
    RunUntil(4.0);
    EXPECT_EQ(Now().tip, "");
    EXPECT_TRUE(Now().barShown);
    RunFrame();
    EXPECT_EQ(Now().tip, SplashHandler::FirstTip);

    RunUntil(6.0);
    EXPECT_EQ(Now().tip, SplashHandler::FirstTip);
    RunFrame();
    EXPECT_EQ(Now().tip, SplashHandler::SecondTip);

    RunUntil(8.0);
    EXPECT_EQ(Now().scene, "Splash");
    RunFrame();
    EXPECT_EQ(Now().scene, "MainMenu");
    EXPECT_TRUE(Now().barShown) << "the bar goes on over the menu";
    EXPECT_TRUE(game::MainThreadQueue::Exists());
    EXPECT_TRUE(game::GlobalDataHandler::Instance) << "the global panels stay too";

    RunUntil(10.0);
    EXPECT_TRUE(Now().barShown);
    EXPECT_FLOAT_EQ(LoadingController::Instance->loadingFillImg->FillAmount(), 1.0f);
    RunFrame();
    EXPECT_FALSE(Now().barShown);
    EXPECT_EQ(Now().tip, SplashHandler::SecondTip);
}

}  // namespace
}  // namespace content::test
