/*
 * Checks the ads handler from the request to what the player and the analytics get: one reward per
 * rewarded advert, limits on app-open adverts after a return from the background, and the events
 * written for a mission. The app-open tests work on the fixture's wall clock and first run enough
 * frames for the start's "showing" state to pass. The analytics test plays a short mission, then
 * reads the log file back and compares it line by line with what was done.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/services/AnalyticsEventTags.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/RewardedInterstitial.h"
#include "tests/game/services/AdsFixture.h"

namespace game::test {
namespace {

class AdsHandlerTest : public AdsFixture {
protected:
    AdsHandlerTest() : AdsFixture(R"({"isInterstialAdShow": true, "isAppOpenAdShow": true})") {}
};

TEST_F(AdsHandlerTest, ARewardIsGivenOnceWhenTheCountdownEndsHoweverOftenItIsReported) {
    StartNetworks();
    ASSERT_TRUE(ads_->IsRewardedAdAvailable());
    int rewards = 0;
    ads_->ShowRewardedVideo([&rewards] { ++rewards; });
    ASSERT_TRUE(CardShown());
    EXPECT_TRUE(ads_->IsAdshowing);
    EXPECT_FLOAT_EQ(engine_.GetTime().TimeScale(), 0.0f) << "the game waits under the card";
    // The time scale is 0 here, yet the countdown goes on, so it must not depend on scaled time.
    // At 4.2 seconds its last second is running.
    Seconds(4.2f);
    EXPECT_EQ(rewards, 0) << "not before the count ends";
    EXPECT_EQ(cards_->adTimerTxt->text, "Reward in 1");
    EXPECT_FALSE(cards_->adCloseBtn->ActiveSelf());

    // The network repeats its notice; the player is rewarded once.
    const int card = cards_->ShownCard()->id;
    ads_->PrimaryNetwork()->ReportRewardEarned(card);
    ads_->PrimaryNetwork()->ReportRewardEarned(card);
    ASSERT_TRUE(RunUntil([&] { return rewards > 0; }));
    // Runs on after the first reward, leaving time for a repeated one to arrive.
    Seconds(2.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(CardShown()) << "the card goes once the reward is earned";
    EXPECT_FLOAT_EQ(engine_.GetTime().TimeScale(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return ads_->IsRewardedAdAvailable(); }))
        << "the next rewarded advert is loaded";
}

TEST_F(AdsHandlerTest, ReturningFromTheBackgroundBringsAtMostOneAppOpenAdvertInFifteenSeconds) {
    StartNetworks();
    ASSERT_TRUE(RunUntil([&] {
        return ads_->PrimaryNetwork()->IsReady(engine::AdFormat::AppOpen, ads_->appOpenUnitId);
    }));
    // Static, so it outlives a single test; it is set to the fixture's clock to give the intervals
    // below a known start at 1000.
    AdsHandler::Time1ForAds = wallClock_;
    Seconds(6.0f);  // the start's five seconds of "an advert is showing" are over
    ASSERT_FALSE(ads_->IsAdshowing);

    // 1020 is twenty seconds after the time set above, more than the fifteen required.
    wallClock_ += 20.0;
    // Leaving and coming back happen with no frame between them; the advert is expected at once on
    // the return.
    app_.NotifyPause(true);
    app_.NotifyPause(false);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(cards_->ShownCard()->format, engine::AdFormat::AppOpen);
    EXPECT_EQ(GameAnalyticsManager::Current()->CurrentLocation,
              "AppOpen_Ad_onReturnFromBackground");
    CloseCard();
    // A new app-open advert is loaded and the "showing" state has run out before the second
    // return, so neither can be what holds the advert back there.
    ASSERT_TRUE(RunUntil([&] {
        return ads_->PrimaryNetwork()->IsReady(engine::AdFormat::AppOpen, ads_->appOpenUnitId);
    }));
    Seconds(6.0f);

    // 1030 is only ten seconds after the advert shown at 1020.
    wallClock_ += 10.0;
    app_.NotifyPause(true);
    app_.NotifyPause(false);
    EXPECT_FALSE(CardShown()) << "ten seconds after the last one";
}

TEST_F(AdsHandlerTest, ComingBackFromAnInterstitialBringsNoAppOpenAdvert) {
    StartNetworks();
    AdsHandler::Time1ForAds = wallClock_;
    Seconds(6.0f);
    ads_->ShowInterstitial();
    CloseCard();
    // A minute is far beyond the fifteen-second limit, so that limit is not what keeps the advert
    // away.
    wallClock_ += 60.0;
    app_.NotifyPause(true);
    app_.NotifyPause(false);
    EXPECT_FALSE(CardShown()) << "the interstitial's request still counts as showing";
}

TEST_F(AdsHandlerTest, AMissionsProgressAndItsAdvertsAreReportedAsTheyHappen) {
    // Rewarded adverts from the primary network only, which counts them as rewarded.
    ads_->rewardedInterstitial->adUnitIds.clear();
    StartNetworks();
    GameAnalyticsManager& analytics = *GameAnalyticsManager::Current();
    ASSERT_TRUE(analytics.IsInitialized());

    // Level 3 is reported as "103" and level 4 as "104"; the checks below expect the reported
    // form.
    analytics.CurrentLevelNo = 3;
    analytics.SetNewAdDetailInfo(AnalyticsEventTags::GAME_PLAY_AD_DETAIL, "GamePlay");
    analytics.ProgressionEventLevelStart();
    // One interstitial and two rewarded adverts during the mission, each with its revenue.
    ads_->ShowInterstitial();
    CloseCard();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunUntil([&] { return ads_->IsRewardedAdAvailable(); }));
        // No reward callback is needed. The card leaves by itself once the reward is earned, so
        // the loop waits and does not close it.
        ads_->ShowRewardedVideo({});
        ASSERT_TRUE(RunUntil([&] { return !CardShown(); }));
    }
    // The second advert must be counted before the totals are logged, or the summary would come
    // out short.
    ASSERT_TRUE(RunUntil([&] { return analytics.rewardedAds == 2; }));
    analytics.LogTotalAdsEventGamePlay();
    analytics.ProgressionEventLevelComplete();
    analytics.CurrentLevelNo = 4;
    analytics.SetNewAdDetailInfo(AnalyticsEventTags::GAME_PLAY_AD_DETAIL, "GamePlay");
    analytics.ProgressionEventLevelFail();

    std::vector<nlohmann::json> progress;
    nlohmann::json summary;
    int adDetails = 0;
    for (const nlohmann::json& line : AnalyticsLines("game")) {
        if (line.at("event") == "progression") progress.push_back(line.at("parameters"));
        if (line.at("event") == "level_ad") summary = line.at("parameters");
        if (line.at("event") == "gameplay_ad_detail") {
            ++adDetails;
            EXPECT_EQ(line.at("parameters").at("level_ID"), "103");
        }
    }
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0],
              (nlohmann::json{{"status", "Start"}, {"tag", "Levels"}, {"value", "103"}}));
    EXPECT_EQ(progress[1].at("status"), "Complete");
    EXPECT_EQ(progress[1].at("value"), "103");
    EXPECT_EQ(progress[2].at("status"), "Fail");
    EXPECT_EQ(progress[2].at("value"), "104");
    EXPECT_EQ(summary.at("total_ads"), "3");
    EXPECT_EQ(summary.at("rewarded"), "2");
    EXPECT_EQ(summary.at("interstitial"), "1");
    // One interstitial and two rewarded adverts give a detail line each, all under level 103.
    EXPECT_EQ(adDetails, 3);
    EXPECT_EQ(analytics.rewardedAds, 0) << "the counters start again with the next mission";

    const std::vector<nlohmann::json> app = AnalyticsLines("app");
    int impressions = 0;
    // The comparison adds 1 for an impression and 0 for any other event.
    for (const nlohmann::json& line : app) impressions += line.at("event") == "ad_impression";
    EXPECT_EQ(impressions, 3);
    EXPECT_EQ(app.front().at("event"), "SplashScreen_Mewfield");
    EXPECT_EQ(AnalyticsLines("attribution").size(), 3u);
}

}  // namespace
}  // namespace game::test
