#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine::test {

// Owns a clock and a scheduler and steps frames the way the engine does.
class RoutineFixture : public ::testing::Test {
protected:
    void Step(float delta = 1.0f / 60.0f) {
        time.BeginFrame(delta);
        scheduler.ResumeFrame();
        scheduler.ResumeEndOfFrame();
    }
    void Steps(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Step(delta);
    }
    RoutineHandle Start(Routine routine, std::shared_ptr<const Liveness> ownerLife = nullptr,
                        const void* owner = nullptr) {
        return scheduler.Start(std::move(routine), std::move(ownerLife), owner);
    }

    Time time;
    RoutineScheduler scheduler{time};
    std::vector<std::string> events;
};

// Handed to a routine by value: the routine's frame holds it, so the watcher expiring proves the
// frame was destroyed.
struct FrameToken {
    std::shared_ptr<int> held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;

    [[nodiscard]] bool FrameDestroyed() const { return watch.expired(); }
};

}  // namespace engine::test
