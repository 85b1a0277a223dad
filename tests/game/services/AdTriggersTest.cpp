/*
 * Checks the places in the game that ask for an advert by being shown: the unlock offer with its
 * countdown, and panels carrying OnEventAd. Each test starts the networks, waits until the wanted
 * advert is loaded, then activates a panel and looks at what the cards handler displays. Loading
 * has to come first, or a missing card could mean no more than that nothing was ready. The
 * expected network is the secondary one throughout, and hiding and showing a panel again must ask
 * afresh.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/RewardOfferPanel.h"
#include "engine/core/Scene.h"
#include "engine/services/BannerSize.h"
#include "game/services/BannerAd.h"
#include "game/services/Interstitial.h"
#include "game/services/OnEventAd.h"
#include "game/services/Rewarded.h"
#include "game/services/UnlockCharacterPanel.h"
#include "tests/content/TestCanvas.h"
#include "tests/game/services/AdsFixture.h"

namespace game::test {
namespace {

// The borrowed car's advert offer on a canvas of its own.
class UnlockCharacterPanelTest : public AdsFixture {
protected:
    // The base fixture has already built the engine, so the panel joins its active scene. The
    // listener adds up rewards in rewards_, which lets a test tell one reward from two.
    UnlockCharacterPanelTest() {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        panel_ = &content::BuildUnlockCharacterPanel(scene, ::test::MakeCanvas(scene, "Hud"));
        panel_->rewardAction.AddListener([this] { ++rewards_; });
    }
    // Waits for an available advert before showing the panel, so the countdown begins at the
    // activation and ends with something to show.
    void StartAndOffer() {
        StartNetworks();
        ASSERT_TRUE(RunUntil([] { return UnlockCharacterPanel::IsAdAvailable(); }));
        panel_->Owner().SetActive(true);
    }
    // Gives a hidden panel a text of its own, so it can't be confused with a label that is merely
    // empty.
    [[nodiscard]] std::string Countdown() const {
        return panel_->Owner().ActiveSelf() ? panel_->countdownText->text : "(hidden)";
    }

    UnlockCharacterPanel* panel_ = nullptr;
    int rewards_ = 0;
};

TEST_F(UnlockCharacterPanelTest, TheOfferCountsFiveToOneInRealSecondsThenItsAdvertRewardsOnce) {
    StartAndOffer();
    // The world may stand still: the count is in real seconds.
    engine_.GetTime().SetTimeScale(0.0f);
    std::vector<std::string> shown;
    // Half a second in, each reading falls mid-second: 0.5, 1.5, 2.5, 3.5 and 4.5. A frame more or
    // less at a change of number can't upset them, and the loop ends at 5.5, after the count is
    // over.
    Seconds(0.5f);
    for (int second = 0; second < 5; ++second) {
        shown.push_back(Countdown());
        EXPECT_FALSE(CardShown()) << "not before the count ends";
        Seconds(1.0f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Ads Starting in 5 sec", "Ads Starting in 4 sec",
                                               "Ads Starting in 3 sec", "Ads Starting in 2 sec",
                                               "Ads Starting in 1 sec"}));
    EXPECT_EQ(Countdown(), "(hidden)");
    // The count is put back as the panel hides, ready for the next offer.
    EXPECT_EQ(panel_->count, UnlockCharacterPanel::CountFrom);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(cards_->ShownCard()->format, engine::AdFormat::Rewarded);
    EXPECT_EQ(cards_->ShownCard()->networkName, ads_->SecondaryNetwork()->Name());

    ASSERT_TRUE(RunUntil([&] { return rewards_ > 0; }));
    // Runs on for a second after the first reward, so that a second one would be caught.
    Seconds(1.0f);
    EXPECT_EQ(rewards_, 1);
    EXPECT_FALSE(CardShown());
}

TEST_F(UnlockCharacterPanelTest, NoThanksHidesTheOfferWithNoAdvertAndTheNextOfferStartsAtFive) {
    StartAndOffer();
    // At 2.5 seconds the 5 and the 4 have each had their second and the 3 is halfway through.
    Seconds(2.5f);
    ASSERT_EQ(Countdown(), "Ads Starting in 3 sec");
    Tap(*engine_.Find("nothanksBtn"));
    EXPECT_EQ(Countdown(), "(hidden)");
    EXPECT_EQ(panel_->count, UnlockCharacterPanel::CountFrom);
    // 2.5 + 4 is 6.5 seconds, past the point where an unstopped count would have brought its
    // advert.
    Seconds(4.0f);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(rewards_, 0);

    panel_->Owner().SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(Countdown(), "Ads Starting in 5 sec");
}

// One setting of the remote switches: `name` becomes the test's suffix, `settings` is the JSON the
// fixture writes, and `shown` is whether a card is expected.
struct InterstitialCase {
    const char* name;
    const char* settings;
    bool shown;
};

// AdsFixture is already a testing::Test, so only the parameter interface is added. GetParam works
// in the constructor because gtest sets the parameter before it builds the fixture.
class OnEventAdInterstitial : public AdsFixture,
                              public testing::WithParamInterface<InterstitialCase> {
protected:
    OnEventAdInterstitial() : AdsFixture(GetParam().settings) {}
};

// Each time its panel is shown, when interstitials are allowed at all.
TEST_P(OnEventAdInterstitial, APanelShownAsksTheSecondaryNetworkForAnInterstitial) {
    engine::SceneObject& panel = engine_.Scenes().ActiveScene().CreateObject("Panel");
    panel.AddComponent<OnEventAd>().type = OnEventAd::AdType::Int;
    // Put away before the networks start, so the SetActive(true) further down is the showing under
    // test.
    panel.SetActive(false);
    StartNetworks();
    // Waited for in the "Off" case too: an advert is loaded there, so its absence from the screen
    // comes from the switch.
    ASSERT_TRUE(RunUntil([&] { return ads_->interstitial->HasAd(); }));
    panel.SetActive(true);
    ASSERT_EQ(CardShown(), GetParam().shown);
    if (!GetParam().shown) return;
    EXPECT_EQ(cards_->ShownCard()->networkName, ads_->SecondaryNetwork()->Name());
    EXPECT_TRUE(ads_->IsAdshowing);
    CloseCard();
    // The request is made when the panel becomes active, so it has to be hidden before it can ask
    // again.
    panel.SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return ads_->interstitial->HasAd(); })) << "the next one loads";
    panel.SetActive(true);
    EXPECT_TRUE(CardShown()) << "shown again, asked again";
}

INSTANTIATE_TEST_SUITE_P(
    Switches, OnEventAdInterstitial,
    testing::Values(InterstitialCase{"Off", R"({"isSecondaryAdEnable": true})", false},
                    InterstitialCase{"On", R"({"isInterstialAdShow": true})", true}),
    [](const testing::TestParamInfo<InterstitialCase>& info) {
        return std::string(info.param.name);
    });

class OnEventAdRectBanner : public AdsFixture {
protected:
    OnEventAdRectBanner() : AdsFixture(R"({"isBannerAdShow": true})") {}
};

// The rectangle goes in its own place beside the main menu's strip, and each show brings a new
// one.
TEST_F(OnEventAdRectBanner, APanelShownPutsARectangleBannerBottomLeftUntilItIsHidden) {
    engine::SceneObject& panel = engine_.Scenes().ActiveScene().CreateObject("Panel");
    panel.AddComponent<OnEventAd>().type = OnEventAd::AdType::RectBanner;
    panel.SetActive(false);
    StartNetworks();
    // The strip is brought up first, so the checks below can show that the rectangle neither
    // replaces it nor takes it away.
    ads_->ShowSmartBanner();
    ASSERT_TRUE(RunUntil([&] { return cards_->ShownBanner().has_value(); }));

    panel.SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return cards_->ShownRectBanner().has_value(); }));
    // Kept as a copy, because the shown banner is gone once the panel hides and its id is needed
    // for the last comparison.
    const engine::AdCard first = *cards_->ShownRectBanner();
    EXPECT_EQ(first.bannerSize, engine::BannerSize::Rectangle);
    EXPECT_EQ(first.networkName, ads_->SecondaryNetwork()->Name());
    EXPECT_TRUE(cards_->rectBannerPnl->ActiveSelf());
    // Anchored at the corner (0, 0), so the position below is measured from there: a rectangle of
    // 300 by 250 would sit at (155, 130).
    EXPECT_EQ(cards_->rectBannerRect->AnchorMin(), glm::vec2(0.0f));
    // Its centre half its size (and a margin) in from the corner.
    EXPECT_EQ(cards_->rectBannerRect->AnchoredPosition(),
              cards_->rectBannerRect->SizeDelta() * 0.5f + glm::vec2(5.0f));
    EXPECT_TRUE(cards_->ShownBanner().has_value()) << "the strip stays";

    panel.SetActive(false);
    EXPECT_FALSE(cards_->ShownRectBanner().has_value());
    EXPECT_FALSE(cards_->rectBannerPnl->ActiveSelf());
    EXPECT_TRUE(cards_->bannerPnl->ActiveSelf()) << "the strip stays";

    panel.SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return cards_->ShownRectBanner().has_value(); }));
    // A new id proves that another banner was fetched and the first was not simply uncovered.
    EXPECT_NE(cards_->ShownRectBanner()->id, first.id);
}

}  // namespace
}  // namespace game::test
