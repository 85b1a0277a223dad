#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentScenes.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TaskPool.h"
#include "engine/vehicle/VehicleSystem.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SingletonManager.h"
#include "game/ui/CanvasManager.h"
#include "tests/content/AllTypes.h"
#include "tests/engine/platform/TempFolder.h"

namespace content::test {

// The game's scenes on an engine with the systems the host gives it (data folder, preferences,
// app, task pool, physics world, vehicles), stepping a quarter of a second a frame so times add
// up exactly.
class ContentFixture : public testing::Test {
protected:
    static constexpr float Delta = 0.25f;

    ContentFixture() {
        game::MainThreadQueue::Reset();
        engine_.Systems().Add(dataFolder_);
        engine_.Systems().Add(prefs_);
        engine_.Systems().Add(app_);
        engine_.Systems().Add(pool_);
        ::test::RegisterAllTypes(engine_.Types());
        RegisterContentScenes(engine_.Scenes());
    }
    ~ContentFixture() override {
        engine_.Shutdown();
        game::MainThreadQueue::Reset();
    }

    void RunFrame() { engine_.RunFrame(Delta); }
    // Runs frames until `seconds` of game time have passed since the engine started.
    void RunUntil(double seconds) {
        while (engine_.GetTime().ScaledTime() < seconds - 1e-9) RunFrame();
    }
    // Runs `action` in the input phase of the next frame, where touches are handled.
    void InNextFrame(std::function<void()> action) {
        hook_ = engine_.AddFrameHook(engine::FramePhase::Input, [this, action] {
            engine_.RemoveFrameHook(hook_);
            action();
        });
    }
    [[nodiscard]] std::string SceneName() { return engine_.Scenes().ActiveScene().Name(); }
    // A saved game seats the player at the wheel of the own car on its first frame; this gets
    // them out, at the car's exit point, and runs frames until the view has come back to their
    // eyes and the on-foot controls with it.
    void GetOutOfTheCar() {
        const game::SingletonManager* registry = game::SingletonManager::Instance.Get();
        ASSERT_TRUE(registry && registry->canvasManager && registry->mainCamBrain);
        registry->canvasManager->SwitchToPlayer();
        RunFrame();  // the brain goes over to the player's view in this frame's late step
        for (int frame = 0; frame < 40 && registry->mainCamBrain->IsBlending(); ++frame) RunFrame();
        ASSERT_FALSE(registry->mainCamBrain->IsBlending());
        RunFrame();  // the blend's end brings the controls back
    }

    engine::test::TempFolder folder_;
    engine::DataFolder dataFolder_ = engine::DataFolder::Resolve(folder_.Path());
    engine::Preferences prefs_{folder_.File("prefs.json")};
    engine::App app_;
    engine::TaskPool pool_{2};
    engine::Engine engine_;
    engine::PhysicsWorld physics_{engine_};
    engine::VehicleSystem vehicles_{engine_};
    engine::Engine::HookId hook_ = 0;
};

}  // namespace content::test
