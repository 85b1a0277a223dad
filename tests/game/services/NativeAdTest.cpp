#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneReader.h"
#include "engine/services/NativeAdView.h"
#include "engine/ui/Image.h"
#include "game/services/DisablAppOpenNative.h"
#include "tests/content/TestCanvas.h"
#include "tests/game/services/AdsFixture.h"

namespace game::test {
namespace {

// The main menu's native advert on a canvas of its own, and a panel that can be put over it.
class NativeAdTest : public AdsFixture {
protected:
    NativeAdTest() : AdsFixture(R"({"isAppOpenAdShow": true})") {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        engine::SceneObject& canvas = ::test::MakeCanvas(scene, "Menu");
        // The main menu's own card, from its template.
        engine::Result<engine::Template> card =
            engine::SceneReader::TemplateFile(engine_, "templates/ui/NativeAdView.json");
        EXPECT_TRUE(card) << card.Error();
        if (card) engine_.Instantiate(*card, &canvas.GetTransform());
        cover_ = &::test::FillingElement(canvas, "Cover");
        cover_->AddComponent<engine::Image>();
        view_ = engine_.Find("nativeAdView")->GetComponent<engine::NativeAdView>();
        rule_ = view_->Owner().GetComponent<DisablAppOpenNative>();
    }

    engine::NativeAdView* view_ = nullptr;
    DisablAppOpenNative* rule_ = nullptr;
    engine::SceneObject* cover_ = nullptr;
};

TEST_F(NativeAdTest, ATapCountsOnlyOnceTheCardHasBeenSeenAndThenKeepsTheAppOpenAdvertAway) {
    // Covered while the networks start: the card is filled but not seen.
    StartNetworks();
    ASSERT_TRUE(RunUntil([&] {
        return ads_->PrimaryNetwork()->IsReady(engine::AdFormat::AppOpen, ads_->appOpenUnitId) &&
               view_->adCard->ActiveSelf();
    }));
    EXPECT_EQ(view_->headlineText->text, view_->Ad()->headline);
    EXPECT_EQ(view_->callToActionText->text, view_->Ad()->callToAction);
    Seconds(6.0f);  // the start's five seconds of "an advert is showing" are over
    ASSERT_FALSE(ads_->IsAdshowing);
    EXPECT_FALSE(rule_->isAdImpressed);

    // Uncovered for a moment: a tap at once does not count.
    cover_->SetActive(false);
    Tap(*view_->adCard);
    cover_->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return Logged("Ad clicked before impression! Blocking click."); }));
    EXPECT_FALSE(ads_->IsAdshowing);
    Seconds(3.0f);
    EXPECT_FALSE(rule_->isAdImpressed);

    // Uncovered, a second on screen counts as seen; a tap then counts.
    cover_->SetActive(false);
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, rule_->isAdImpressed; }));
    EXPECT_GE(frames, 60) << "a second on screen first";
    EXPECT_TRUE(Logged("Ad Impressed! Clicks are now allowed."));
    Tap(*view_->adCard);
    ASSERT_TRUE(RunUntil([&] { return ads_->IsAdshowing; }));
    EXPECT_TRUE(Logged("Ad Clicked after impression."));

    // Back from the advertiser a minute later: no app-open advert on top.
    AdsHandler::Time1ForAds = wallClock_;
    wallClock_ += 60.0;
    app_.NotifyPause(true);
    app_.NotifyPause(false);
    EXPECT_FALSE(CardShown());
}

TEST_F(NativeAdTest, WithoutAnAdvertTheCardStaysHidden) {
    ads_->nativeFillRate = 0.0;
    cover_->SetActive(false);
    StartNetworks();
    ASSERT_TRUE(
        RunUntil([&] { return Logged("No native advert for house-native-menu: no fill"); }));
    Seconds(2.0f);
    EXPECT_FALSE(view_->adCard->ActiveSelf());
    EXPECT_FALSE(view_->Ad().has_value());
}

}  // namespace
}  // namespace game::test
