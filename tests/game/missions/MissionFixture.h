#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/TimelineDirector.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/SingletonManager.h"
#include "game/missions/IMissionClock.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionTask.h"
#include "game/ui/CanvasManager.h"
#include "tests/game/audio/SoundFixture.h"

namespace game::test {

// The day-night clock as far as the missions see it.
class StubClock : public engine::Component, public IMissionClock {
public:
    bool isRun = true;
    void SetIsRun(bool run) override { isRun = run; }
};

// A task that records each start (frame and count) and ends once `done` is set, or at once with
// `instant`.
class ScriptedTask : public MissionTask {
public:
    bool instant = false;
    bool done = false;
    std::vector<std::uint64_t> startFrames;

    engine::Routine ExecuteTask() override {
        startFrames.push_back(GetTime().FrameCount());
        while (!instant && !done) co_await engine::WaitForNextFrame();
    }
};

// A gameplay scene ("Missions") reduced to the mission runner: the registry, a stand-in clock,
// the sound catalogue with the day and the suspense loops, the display's fade image (black at half
// alpha) and location pointer, and `missionCount` missions of
// `tasksPerMission` scripted tasks, each mission under its own inactive root ("Mission1/Task0",
// ...), with one free-play object ("FreePlayGate"). Loading the scene again is the game started
// again: only the preferences carry over.
class MissionFixture : public SoundFixture {
protected:
    MissionFixture() {
        engine_.Scenes().RegisterScene("Missions", [this](engine::Scene& scene) { Build(scene); });
    }

    void Start() {
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("Missions"));
        // The catalogue keeps itself, with its loops below it, across loads.
        if (SoundCollection::Instance) return;
        engine::SceneObject& catalogue =
            engine_.Scenes().ActiveScene().CreateObject("SoundCollection");
        dayLoop_ = &NewSfx(
            "dayLoop", true, [](PlaySfx&) {}, &catalogue.GetTransform());
        suspenseLoop_ = &NewSfx(
            "suspenseLoop", true, [](PlaySfx&) {}, &catalogue.GetTransform());
        catalogue.AddComponent<SoundCollection>().bgLoopSounds = {
            {SoundId::GamePlayDayBG, {dayLoop_}}, {SoundId::GamePlaySuspenceBG, {suspenseLoop_}}};
    }
    [[nodiscard]] static bool Playing(const PlaySfx* loop) {
        return loop && loop->source && loop->source->IsPlaying();
    }

    [[nodiscard]] engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* found = engine_.Scenes().ActiveScene().FindPath(path, true);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    [[nodiscard]] ScriptedTask& Task(int mission, int task) {
        return *At(TaskPath(mission, task)).GetComponent<ScriptedTask>();
    }
    [[nodiscard]] MissionManager& Manager() { return *SingletonManager::Instance->missionManager; }
    [[nodiscard]] MissionHandler& Handler() { return *Manager().missionHandler; }
    [[nodiscard]] StubClock& Clock() {
        return *engine_.Scenes().ActiveScene().FindObjectOfType<StubClock>();
    }
    [[nodiscard]] int Stored() { return prefs_.GetInt("CurrentMission", -100); }
    [[nodiscard]] std::uint64_t Frame() { return engine_.GetTime().FrameCount(); }

    // A cut-scene object, inactive, with a director of that length unless it is negative.
    engine::SceneObject& Cutscene(const std::string& name, float seconds) {
        engine::SceneObject& object = engine_.Scenes().ActiveScene().CreateObject(name);
        if (seconds >= 0.0f) object.AddComponent<engine::TimelineDirector>().SetDuration(seconds);
        object.SetActive(false);
        return object;
    }

    int missionCount = 3;
    int tasksPerMission = 2;
    PlaySfx* dayLoop_ = nullptr;
    PlaySfx* suspenseLoop_ = nullptr;

private:
    static std::string TaskPath(int mission, int task) {
        return "Mission" + std::to_string(mission) + "/Task" + std::to_string(task);
    }

    void Build(engine::Scene& scene) {
        engine_.GetLifecycle().SetExecutionOrder(typeid(SingletonManager), -1000);
        auto& registry = scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        scene.CreateObject("clock").AddComponent<StubClock>();
        engine::SceneObject& runner = scene.CreateObject("missionManager");
        auto& manager = runner.AddComponent<MissionManager>();
        runner.AddComponent<MissionHandler>();
        registry.missionManager = &manager;
        for (int m = 0; m < missionCount; ++m) {
            Mission mission;
            mission.missionName = "Mission " + std::to_string(m);
            engine::SceneObject& root = scene.CreateObject("Mission" + std::to_string(m));
            root.SetActive(false);
            mission.missionParentObj = &root;
            for (int t = 0; t < tasksPerMission; ++t) {
                auto& task = scene.CreateObject("Task" + std::to_string(t), &root.GetTransform())
                                 .AddComponent<ScriptedTask>();
                task.taskName = TaskPath(m, t);
                mission.tasks.emplace_back(&task);
            }
            manager.missions.push_back(mission);
        }
        // The display, with the fade image and the location pointer the tasks use.
        auto& canvas = scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        registry.canvasManager = &canvas;
        canvas.fadeImg = &scene.CreateObject("fadeImg").AddComponent<engine::Image>();
        canvas.fadeImg->color = {0.0f, 0.0f, 0.0f, 0.5f};
        canvas.locationIconObj = &scene.CreateObject("locationIconObj");
        canvas.locationIconObj->SetActive(false);

        engine::SceneObject& gate = scene.CreateObject("FreePlayGate");
        gate.SetActive(false);
        manager.afterMissionCompleteEnableObjs = {&gate};
    }
};

}  // namespace game::test
