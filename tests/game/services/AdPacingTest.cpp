/*
 * Checks when an interstitial may appear: after a panel closes, at a timed break, and under the
 * version rule that turns adverts off. The first two groups run on AdsFixture, where the timer's
 * cool time decides between showing a card and doing nothing, and tests move time on by running
 * frames. The timed-break tests also restart the timer by hand, because its values must be set
 * before the count begins. The version tests need no engine: they fill in a data manager, call
 * Apply and read the switches back.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/services/AdRequests.h"
#include "game/services/GameAnalyticsManager.h"
#include "tests/game/services/AdsFixture.h"

namespace game::test {
namespace {

class AdPacingTest : public AdsFixture {};

TEST_F(AdPacingTest, TheFirstCloseShowsAnAdvertAndTheCoolTimeRunsFromTheAttempt) {
    StartNetworks();
    EXPECT_TRUE(timer_->CanShowAd()) << "no cool time before the first advert";
    AdRequests::InterstitialWhenCool("Close_Player_Inventory_Panel");
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(GameAnalyticsManager::Current()->CurrentLocation, "Close_Player_Inventory_Panel");
    // lastAdTime is narrowed because the preference holds a float; both must come from the same
    // attempt.
    EXPECT_FLOAT_EQ(prefs_.GetFloat("LastAdTime"), static_cast<float>(timer_->lastAdTime));
    CloseCard();

    // Within the thirty seconds the second close brings nothing; the attempt is what counts, so
    // refused closes do not move it.
    Seconds(10.0f);
    AdRequests::InterstitialWhenCool("Close_Player_Inventory_Panel");
    EXPECT_FALSE(CardShown());
    // 10 + 19 makes 29 seconds since the card closed, still short of thirty; the next 1.5 brings
    // it to 30.5.
    Seconds(19.0f);
    AdRequests::InterstitialWhenCool("Close_Pawn_Shop_Panel");
    EXPECT_FALSE(CardShown());
    Seconds(1.5f);
    AdRequests::InterstitialWhenCool("Close_Pawn_Shop_Panel");
    EXPECT_TRUE(CardShown()) << "thirty seconds after the first attempt";
}

TEST_F(AdPacingTest, AnAttemptWithNoAdvertReadyStillStartsTheCoolTime) {
    // The remote settings are held back, so the networks cannot start: nothing can be shown.
    FarwaterDataManager::Instance->delayRemote = 3600.0f;
    // Moves the clock off zero first, so that a lastAdTime above 0 shows that the attempt was
    // recorded.
    Seconds(0.5f);
    AdRequests::InterstitialWhenCool("Close_Computer_Panel");
    EXPECT_FALSE(CardShown());
    EXPECT_GT(timer_->lastAdTime, 0.0);
    EXPECT_FALSE(timer_->CanShowAd());
}

class TimedBreakTest : public AdsFixture {
protected:
    TimedBreakTest()
        : AdsFixture(R"({"isInterstialAdShow": true, "ShowTimerAd": true, "TimeToShowAd": 5,
                         "CoolTimeToShowAd": 30})") {}

    // A hidden panel reads as an empty string, so one comparison checks both the text and whether
    // the panel is up.
    [[nodiscard]] std::string Countdown() const {
        return timer_->adPanel->ActiveSelf() ? timer_->countdownText->text : "";
    }
};

TEST_F(TimedBreakTest, TheBreakCountsThreeTwoOneThenShowsAnAdvertAndStartsAgain) {
    StartNetworks();
    // The timer took its values when it started, before the settings came: restart it.
    timer_->defaultTime = 5.0f;
    timer_->ResetTimer();
    // The count runs out at 5 seconds. 4.9 stops just before it and 0.2 more reaches 5.1, so the
    // one-second steps that follow read the text 0.1 after each change.
    Seconds(4.9f);
    EXPECT_EQ(Countdown(), "");
    Seconds(0.2f);
    EXPECT_EQ(Countdown(), "Ad Break In: 3");
    Seconds(1.0f);
    EXPECT_EQ(Countdown(), "Ad Break In: 2");
    Seconds(1.0f);
    EXPECT_EQ(Countdown(), "Ad Break In: 1");
    EXPECT_FALSE(CardShown());
    Seconds(1.0f);
    EXPECT_EQ(Countdown(), "") << "the panel goes as the advert comes";
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(GameAnalyticsManager::Current()->CurrentLocation, "TimerBaseAd");
    EXPECT_TRUE(timer_->isTimerRunning);
    EXPECT_FLOAT_EQ(timer_->currentTime, 0.0f);
}

TEST_F(TimedBreakTest, ABreakThatFallsInsideTheCoolTimeIsSkippedAndTheCountRestarts) {
    StartNetworks();
    timer_->defaultTime = 5.0f;
    timer_->ResetTimer();
    // Starts the cool time without showing a card, so the break due at 5 seconds falls well inside
    // it.
    timer_->OnAdWatched();
    Seconds(5.5f);
    EXPECT_EQ(Countdown(), "");
    EXPECT_TRUE(timer_->isTimerRunning);
    // The skipped break came at 5.0 of the 5.5 seconds, which leaves about half a second on the
    // new count.
    EXPECT_LT(timer_->currentTime, 1.0f) << "counting again from 0";
    EXPECT_FALSE(CardShown());
}

struct VersionCase {
    const char* version;
    bool adsOn;
};

class VersionRuleTest : public testing::TestWithParam<VersionCase> {};

// The three switches start on, so a case with adsOn false passes only if Apply turns them off.
TEST_P(VersionRuleTest, TheVersionTheSettingsNameHasNoBannersOrInterstitials) {
    FarwaterDataManager manager;
    manager.applicationVersion = GetParam().version;
    manager._ServerGameData.isInterstialAdShow = true;
    manager._ServerGameData.isBannerAdShow = true;
    manager._ServerGameData.isBannerBgShow = true;
    manager._ServerGameData.NoAdShowVersionNumber = 12.0f;
    manager.Apply(nullptr);
    EXPECT_EQ(manager._ServerGameData.isInterstialAdShow, GetParam().adsOn);
    EXPECT_EQ(manager._ServerGameData.isBannerAdShow, GetParam().adsOn);
    EXPECT_EQ(manager._ServerGameData.isBannerBgShow, GetParam().adsOn);
}

// "12" and "12.0" are equal as numbers, yet only the first loses its adverts: the rule does not go
// by numeric value.
INSTANTIATE_TEST_SUITE_P(Versions, VersionRuleTest,
                         testing::Values(VersionCase{"12", false}, VersionCase{"12.0", true},
                                         VersionCase{"0.1.0", true}));

}  // namespace
}  // namespace game::test
