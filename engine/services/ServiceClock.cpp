#include "engine/services/ServiceClock.h"

#include "engine/core/Engine.h"

namespace engine {

ServiceClock::ServiceClock(Engine& engine, Mode mode) : engine_(engine), mode_(mode) {
    // With the input, before the components' steps, so that what falls due is in the inboxes
    // when they read them.
    if (Stepped()) hook_ = engine_.AddFrameHook(FramePhase::Input, [this] { RunDue(); });
}

ServiceClock::~ServiceClock() {
    if (hook_ != 0) engine_.RemoveFrameHook(hook_);
}

double ServiceClock::Now() const {
    return engine_.GetTime().RealTime();
}

void ServiceClock::Post(const void* owner, double delaySeconds, std::function<void()> task) {
    tasks_.emplace(Key{Now() + delaySeconds, posted_++}, Task{owner, std::move(task)});
}

void ServiceClock::Cancel(const void* owner) {
    std::erase_if(tasks_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void ServiceClock::RunDue() {
    const double now = Now();
    while (!tasks_.empty() && tasks_.begin()->first.first <= now) {
        // Taken out first: the task may post more, or cancel its owner's.
        std::function<void()> run = std::move(tasks_.begin()->second.run);
        tasks_.erase(tasks_.begin());
        run();
    }
}

}  // namespace engine
