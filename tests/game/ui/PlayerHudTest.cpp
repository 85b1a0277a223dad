#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "game/frame/SingletonManager.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LocationChangerPanelHandler.h"
#include "game/ui/SettingPanelHandler.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

// The gameplay scene's display as the game builds it, after its first frame, past the story's
// missions so that no mission task changes it.
class PlayerHudTest : public ContentFixture {
protected:
    static constexpr int kPastTheStory = 1000;

    void SetUp() override {
        prefs_.SetInt("CurrentMission", kPastTheStory);
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("GamePlay"));
        RunFrame();
        canvas = game::SingletonManager::Instance->canvasManager.Get();
        ASSERT_NE(canvas, nullptr);
    }

    // The button of that name under the display, active or not.
    [[nodiscard]] engine::Button* ButtonNamed(const std::string& name) const {
        for (engine::Button* button :
             canvas->mainCanvasObj->GetComponentsInChildren<engine::Button>(true)) {
            if (button->Owner().Name() == name) return button;
        }
        return nullptr;
    }

    game::CanvasManager* canvas = nullptr;
};

TEST_F(PlayerHudTest, EveryReadoutIsWiredAndNamedAsItsField) {
    struct Part {
        const char* name;
        const engine::SceneObject* object;
    };
    const auto owner = [](const auto& ref) -> const engine::SceneObject* {
        return ref ? &ref->Owner() : nullptr;
    };
    const Part parts[] = {
        {"totalCoinsTxt", owner(canvas->totalCoinsTxt)},
        {"playerInventoryFillImg", owner(canvas->playerInventoryFillImg)},
        {"playerInventoryTotalCashTxt", owner(canvas->playerInventoryTotalCashTxt)},
        {"crouchBtnImg", owner(canvas->crouchBtnImg)},
        {"jumpBtnImg", owner(canvas->jumpBtnImg)},
        {"interactBtnImg", owner(canvas->interactBtnImg)},
        {"sprintBtnImg", owner(canvas->sprintBtnImg)},
        {"dropBtnObj", canvas->dropBtnObj.Get()},
        {"callPnl", canvas->callPnl.Get()},
        {"pickCallButton", owner(canvas->pickCallButton)},
        {"callPnlDescription", owner(canvas->callPnlDescription)},
        {"callPnlAudioSource", owner(canvas->callPnlAudioSource)},
        {"locationIconObj", canvas->locationIconObj.Get()},
        {"fadeImg", owner(canvas->fadeImg)},
        {"timeImgFill", owner(canvas->timeImgFill)},
        {"timeTxt", owner(canvas->timeTxt)},
        {"loadCheckpointPnl", canvas->loadCheckpointPnl.Get()},
        {"loadCheckpointBtn", owner(canvas->loadCheckpointBtn)},
        {"joystick", owner(canvas->joystick)},
        {"coinsPartilce", owner(canvas->coinsPartilce)},
        {"inventoryCam", canvas->inventoryCam.Get()},
        {"playerInventoryUIHandler", owner(canvas->playerInventoryUIHandler)},
        {"inHandInventoryHandler", owner(canvas->inHandInventoryHandler)},
        {"settingPnl", owner(canvas->settingPnlHandler)},
        {"locationChangerPnl", owner(canvas->locationChangerPanelHandler)},
        {"handInventoryImg", owner(canvas->handInventoryImg)},
        {"selectedToolBtnObj", canvas->selectedToolBtnObj.Get()},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        ASSERT_NE(part.object, nullptr);
        EXPECT_EQ(part.object->Name(), part.name);
    }
    // Hidden until something calls for them; the fade is clear and never takes a touch.
    EXPECT_FALSE(canvas->dropBtnObj->ActiveSelf());
    EXPECT_FALSE(canvas->callPnl->ActiveSelf());
    EXPECT_FALSE(canvas->pickCallButton->Owner().ActiveSelf());
    EXPECT_FALSE(canvas->locationIconObj->ActiveSelf());
    EXPECT_FALSE(canvas->loadCheckpointPnl->ActiveSelf());
    EXPECT_FLOAT_EQ(canvas->fadeImg->color.a, 0.0f);
    EXPECT_FALSE(canvas->fadeImg->receivesTouches);
    EXPECT_EQ(canvas->totalCoinsTxt->text, "$0");
}

TEST_F(PlayerHudTest, TheButtonsReachTheDisplay) {
    GetOutOfTheCar();
    engine::Button* bag = ButtonNamed("playerInventoryBtn");
    ASSERT_NE(bag, nullptr);
    bag->onClick.Invoke();
    EXPECT_TRUE(canvas->playerInventoryUIHandler->Owner().ActiveSelf());
    EXPECT_FALSE(canvas->playerCarActiveObjPnl->ActiveSelf());
    canvas->ClosePlayerInventory();

    engine::Button* settings = ButtonNamed("settingBtn");
    ASSERT_NE(settings, nullptr);
    settings->onClick.Invoke();
    EXPECT_TRUE(canvas->settingPnlHandler->Owner().ActiveSelf());
}

}  // namespace
}  // namespace content::test
