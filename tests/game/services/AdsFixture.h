/*
 * Builds a running engine with the ad package in it and gives tests the means to drive it. The
 * constructor writes the remote settings, registers the services, creates the scene objects and
 * keeps pointers to the handler, the cards and the timer. No frame runs there, so a test can still
 * change values before anything starts; StartNetworks then runs frames until adverts are ready.
 * Two times are kept apart: frames move the engine's clock, while wallClock_ stands still until a
 * test changes it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/services/HttpRemoteSettings.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/ServiceClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/SingletonManager.h"
#include "game/services/AdCardsHandler.h"
#include "game/services/AdTimerScript.h"
#include "game/services/AdsHandler.h"
#include "game/services/FarwaterDataManager.h"
#include "tests/content/AllTypes.h"
#include "tests/content/TemplateFile.h"
#include "tests/engine/platform/TempFolder.h"

namespace game::test {

// The ad package as the splash builds it, on services of a fresh folder: remote settings read
// from `remote.json` there and analytics kept in `analytics.jsonl`. A gameplay registry with the
// ad timer stands beside it, and an event system takes taps. Frames are a sixtieth of a second,
// and the services answer in them, as in a headless run.
class AdsFixture : public testing::Test {
protected:
    static constexpr float Delta = 1.0f / 60.0f;

    // folder_ and clock_ are declared ahead of the services that use them in this list, and must
    // stay so. The settings file is written in the body, after remote_ has its path but before a
    // frame runs.
    explicit AdsFixture(const std::string& remoteSettings = R"({"isInterstialAdShow": true})")
        : prefs_(folder_.File("prefs.json")),
          remote_(Source(folder_.File("remote.json")), &clock_),
          analytics_(Analytics(folder_.File("analytics.jsonl"))) {
        EXPECT_TRUE(engine::Files::WriteAtomic(folder_.File("remote.json"), remoteSettings));
        ::test::RegisterAllTypes(engine_.Types());
        engine_.Systems().Add(clock_);
        engine_.Systems().Add(prefs_);
        engine_.Systems().Add(app_);
        engine_.Systems().Add<engine::RemoteSettingsService>(remote_);
        engine_.Systems().Add<engine::AnalyticsService>(analytics_);
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        // The package, the registry and the timer are made in one batch, and the registry has its
        // timer before the batch ends.
        engine_.GetLifecycle().BeginBatch();
        engine_.Instantiate(::test::TemplateFile(engine_, "templates/ui/AdsPackageGroup.json"));
        auto& registry = scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        registry.adTimerScript =
            engine_.Instantiate(::test::TemplateFile(engine_, "templates/ui/AdTimer.json"))
                .GetComponent<AdTimerScript>();
        engine_.GetLifecycle().EndBatch();
        // Taken after the batch has ended. These pointers own nothing and are of use only until
        // the engine shuts down.
        ads_ = AdsHandler::Instance.Get();
        cards_ = ads_->adCards.Get();
        timer_ = registry.adTimerScript.Get();
        // Removes the wait for the settings. A test that wants them held back can raise this again
        // before its first frame.
        FarwaterDataManager::Instance->delayRemote = 0.0f;
        // The handler reads its time from wallClock_, so a test can let a minute pass without
        // running a frame.
        ads_->utcNow = [this] { return wallClock_; };
    }
    // The services are declared after engine_ and so are destroyed before it. Shutting down here
    // lets the engine finish while they still exist.
    ~AdsFixture() override { engine_.Shutdown(); }

    // Runs frames until `done`, for up to ten seconds of game time.
    bool RunUntil(const std::function<bool()>& done) {
        // 600 frames of a sixtieth make the ten seconds. The condition is tested before each
        // frame, so one that already holds runs none, and once more after the last.
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) return true;
            engine_.RunFrame(Delta);
        }
        return done();
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: if 1.5 seconds came out as 89.99 frames, plain
        // truncation would run 89 and not 90.
        for (int frame = 0; frame < static_cast<int>(seconds / Delta + 0.5f); ++frame) {
            engine_.RunFrame(Delta);
        }
    }
    // Up to the networks being started and an interstitial waiting.
    void StartNetworks() {
        // The networks are tested for null first, since they may not exist in the early frames.
        // The secondary one need only be initialized, so a test that wants an advert from it must
        // wait for that itself.
        ASSERT_TRUE(RunUntil([this] {
            return ads_->PrimaryNetwork() &&
                   ads_->PrimaryNetwork()->IsReady(engine::AdFormat::Interstitial,
                                                   ads_->interstitialUnitId) &&
                   ads_->PrimaryNetwork()->IsReady(engine::AdFormat::Rewarded,
                                                   ads_->rewardedUnitId) &&
                   ads_->SecondaryNetwork() && ads_->SecondaryNetwork()->IsInitialized();
        }));
    }
    [[nodiscard]] bool CardShown() const { return cards_->ShownCard().has_value(); }
    // A tap on the centre of `object`, as a finger gives it, in this frame.
    void Tap(const engine::SceneObject& object) {
        const engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.Name();
        const glm::vec2 centre = rect->WorldRect().Center();
        events_.PointerDown(engine::EventSystem::kScriptPointer, centre);
        events_.PointerUp(engine::EventSystem::kScriptPointer, centre);
    }
    // Compares whole lines: a part of a message does not match.
    [[nodiscard]] bool Logged(const std::string& text) const {
        const std::vector<engine::LogLine> lines = log_.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const engine::LogLine& line) { return line.text == text; });
    }
    // The card's close button, as a player presses it once it shows.
    void CloseCard() {
        // The button may stay hidden for a while, so this can use up game time. The card must then
        // be gone within the call itself, with no frame in between.
        ASSERT_TRUE(RunUntil([this] { return cards_->adCloseBtn->ActiveSelf(); }));
        cards_->CloseAdCard();
        ASSERT_FALSE(CardShown());
    }
    // Keeps the order of the file, which tests rely on for sequences of events. A file that can't
    // be read counts as empty, while a line that is not JSON or has no "service" throws.
    [[nodiscard]] std::vector<nlohmann::json> AnalyticsLines(const std::string& service) const {
        std::vector<nlohmann::json> lines;
        std::istringstream text(
            engine::Files::ReadText(folder_.File("analytics.jsonl")).value_or(""));
        for (std::string line; std::getline(text, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event.at("service") == service) lines.push_back(std::move(event));
        }
        return lines;
    }

    // Declared first, so it is built before the other members and outlives them.
    engine::LogCapture log_;
    engine::test::TempFolder folder_;
    engine::Engine engine_;
    engine::ServiceClock clock_{engine_, engine::ServiceClock::Mode::Stepped};
    engine::EventSystem events_{engine_};
    engine::Preferences prefs_;
    engine::App app_;
    engine::HttpRemoteSettings remote_;
    engine::JsonLinesAnalytics analytics_;
    // In seconds, starting at a round number that makes sums in the tests easy to follow.
    double wallClock_ = 1000.0;
    AdsHandler* ads_ = nullptr;
    AdCardsHandler* cards_ = nullptr;
    AdTimerScript* timer_ = nullptr;

private:
    // Static, like the next one, because both are called from the initialiser list while the
    // fixture is still being built.
    static engine::HttpRemoteSettings::Settings Source(std::string file) {
        engine::HttpRemoteSettings::Settings settings;
        settings.defaultFile = std::move(file);
        return settings;
    }
    static engine::JsonLinesAnalytics::Settings Analytics(std::string file) {
        engine::JsonLinesAnalytics::Settings settings;
        settings.filePath = std::move(file);
        return settings;
    }
};

}  // namespace game::test
